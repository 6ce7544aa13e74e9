#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// One drawn picture in a file: a header that names what was drawn, then its pixels, compressed.
/// Touches nothing of the engine, so that any thread may use it.
class RasterFile {
public:
    /// Says what the pixels are; a file whose key differs is someone else's.
    struct Key {
        /// The digest of everything that went into the drawing.
        std::string digest;
        PixelSize size{};
    };

    /// The pixels when the file holds exactly the raster of `key`; nothing when it is missing, stale or damaged.
    static std::optional<Bitmap> Read(const std::filesystem::path& file, const Key& key);
    /// Whether the file claims to hold the raster of `key` and is as long as it claims; the pixels are not checked.
    static bool LooksLike(const std::filesystem::path& file, const Key& key);
    /// Replaces the file at once: a reader sees the old file or the new one, never a part.
    static void Write(const std::filesystem::path& file, const Key& key, const Bitmap& pixels);
    /// Marks the file as used just now.
    static void Touch(const std::filesystem::path& file);
    /// Deletes the files of the folder beyond the `count` that were used last.
    static void KeepNewest(const std::filesystem::path& folder, std::size_t count);
};

}  // namespace tavrelle
