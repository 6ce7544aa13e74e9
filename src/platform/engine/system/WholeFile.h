#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace tavrelle {

/// Files that are replaced whole or not at all. The bytes go to a part file beside the file, made afresh and never
/// through a link; only once all of them are written does the part take the file's name. A full disk, a kill or a
/// power cut leaves the old file as it was, and a reader never sees a file cut short.
class WholeFile {
public:
    /// How a file is written.
    struct Options {
        /// The new file's permissions; by default those of the file it replaces, or the usual ones for a new file.
        std::optional<std::filesystem::perms> permissions;
        /// Waits until the bytes are on the disk itself before the part takes the name, so that a power cut cannot
        /// leave an empty file under it. Files that are checked when read may skip the wait.
        bool durable = true;
    };

    /// Throws `std::filesystem::filesystem_error` with the system's reason, such as no space left on the device; the
    /// part file is gone then, and the file is as it was.
    static void Write(const std::filesystem::path& file, std::string_view bytes, Options options);
    static void Write(const std::filesystem::path& file, std::string_view bytes) { Write(file, bytes, Options()); }

    /// Whether the name is that of a part file, and of one of the file that `isFileName` accepts.
    static bool IsPart(std::string_view name, const std::function<bool(std::string_view)>& isFileName);
    /// Deletes the part files in the folder that processes which have ended left behind, of the files whose names
    /// `isFileName` accepts. Parts of a running process, and anything that is not a plain file, stay.
    static void RemoveStaleParts(const std::filesystem::path& folder,
                                 const std::function<bool(std::string_view)>& isFileName);
};

}  // namespace tavrelle
