#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// One drawn picture in a file: a header that names what was drawn, then its pixels, compressed.
/// Touches nothing of the engine, so that any thread may use it. Its folder may hold anything else too, and may be a
/// link to a folder of the player's: only plain files of its own names are read, replaced or deleted.
class RasterFile {
public:
    /// Says what the pixels are; a file whose key differs is someone else's.
    struct Key {
        /// The digest of everything that went into the drawing.
        std::string digest;
        PixelSize size{};
    };

    /// The name of the file of that raster: a part of its digest and the extension.
    static std::string NameOf(const Key& key);
    /// Whether a file of that name could be a raster's.
    static bool IsName(std::string_view name);

    /// The pixels when the file holds exactly the raster of `key`; nothing when it is missing, stale or damaged, or
    /// anything but a plain file.
    static std::optional<Bitmap> Read(const std::filesystem::path& file, const Key& key);
    /// Whether the file claims to hold the raster of `key` and is as long as it claims; the pixels are not checked.
    static bool LooksLike(const std::filesystem::path& file, const Key& key);
    /// Replaces the file at once: a reader sees the old file or the new one, never a part. Throws when the file is
    /// anything but a plain file, which stays.
    static void Write(const std::filesystem::path& file, const Key& key, const Bitmap& pixels);
    /// Marks the file as used just now.
    static void Touch(const std::filesystem::path& file);
    /// Deletes the rasters of the folder beyond the `count` that were used last.
    static void KeepNewest(const std::filesystem::path& folder, std::size_t count);
    /// Deletes the part files of rasters that writers which have ended left in the folder.
    static void RemoveStaleParts(const std::filesystem::path& folder);
};

}  // namespace tavrelle
