#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace tavrelle {

/// Where the packed assets lie: beside the running program, whatever the working folder is.
inline std::filesystem::path AssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tavrelle";
}

/// The user's folder for one of the game's programs, after the XDG base directory rules.
inline std::filesystem::path DefaultDataFolder(std::string_view program) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (dataHome && *dataHome ? std::filesystem::path(dataHome)
                                  : std::filesystem::path(home ? home : ".") / ".local" / "share") /
           program;
}

}  // namespace tavrelle
