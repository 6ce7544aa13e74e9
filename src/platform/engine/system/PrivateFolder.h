#pragma once

#include <filesystem>

namespace tavrelle {

/// The folders that the game makes for itself, which only the user may enter, whatever the mask for new files: others
/// on the machine must not put files of their own in them, such as a key for the game to use. The name of each new
/// folder is written out in the folder above it, so that it outlives a power cut as what is kept in it does.
class PrivateFolder {
public:
    /// Makes the folder and every missing folder above it, each one the user's alone. Folders that are there already,
    /// or links to them, stay as they are. Throws `std::filesystem::filesystem_error` when one cannot be made.
    static void Make(const std::filesystem::path& folder);
    /// Makes the folder in one that is there already, as `Make` does; a missing parent, such as a data folder that has
    /// gone, is not made again, and throws.
    static void MakeIn(const std::filesystem::path& folder);
    /// Whether the folder is one of the user's own, and not a link nor another's folder: one that is not may hold
    /// what someone else put there.
    static bool IsOwn(const std::filesystem::path& folder);
};

}  // namespace tavrelle
