#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/run/Task.h"

namespace tavrelle {

/// Plain file operations. A failure throws, and so does a missing file unless the result is optional.
/// Bytes are held in strings.
class FileExtensiton {
public:
    using Path = std::filesystem::path;

    static bool Exists(const Path& path);
    static void Copy(const Path& sourceFileName, const Path& destFileName, bool overwrite = false);
    static void Move(const Path& sourceFileName, const Path& destFileName, bool autoCreateDir);
    static void Delete(const Path& path) { std::filesystem::remove(path); }
    static void SetAttributes(const Path& path, std::filesystem::perms fileAttributes) {
        std::filesystem::permissions(path, fileAttributes);
    }

    static void WriteAllText(const Path& path, std::string_view contents) { WriteAllBytes(path, contents); }
    static void WriteAllBytes(const Path& path, std::string_view bytes);
    /// UTF-8, or UTF-16 or UTF-32 when a byte-order mark says so. The mark is left out.
    static std::string ReadAllText(const Path& path);
    static std::string ReadAllBytes(const Path& path, std::uintmax_t position = 0);

    /// Asynchronous, despite its name.
    static Task<std::optional<std::string>> ReadAllBytesSync(Path path, std::uintmax_t position = 0);
    /// Always read as UTF-8; a byte-order mark stays.
    static Task<std::optional<std::string>> ReadAllTextAsync(Path path);
};

}  // namespace tavrelle
