#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace tavrelle {

/// Turns the assets as they are written into the assets that the programs read, and refuses those with mistakes.
class Packer {
public:
    Packer(std::filesystem::path source, std::filesystem::path output)
        : source(std::move(source)), output(std::move(output)) {}

    void Pack(const std::filesystem::path& font);

private:
    void CopyFolder(const std::string& folder);
    void PackTables();
    void PackLayouts();
    /// Writes a file under its name in lower case, and enters it in the catalogue.
    void Write(std::string path, std::string_view bytes);

    std::filesystem::path source;
    std::filesystem::path output;
    std::set<std::string> catalogue;
};

}  // namespace tavrelle
