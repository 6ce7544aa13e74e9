#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace tavrelle {

/// One package, ready to be written.
struct CompiledPackage {
    std::string description;
    /// The art that it uses, by name.
    std::map<std::string, std::filesystem::path> pictures;
};

/// Expands the theme, the styles and the parts in the layouts of `assets`/ui, and builds every component once.
/// Throws on the first mistake, with its file and line.
std::map<std::string, CompiledPackage> CompileLayouts(const std::filesystem::path& assets);

}  // namespace tavrelle
