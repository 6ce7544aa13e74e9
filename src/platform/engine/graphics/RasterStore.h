#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// Large pictures, drawn once for each scale. Their rasters are kept in files under the data folder, and a worker
/// draws ahead those that the screens will want, so that the frame that opens a screen only reads its pictures.
/// A file is named and checked by a digest of the picture, its size and the program: a stale or damaged one is drawn
/// again and replaced, never shown.
class RasterStore {
public:
    /// Draws an SVG document at exactly `size`. Touches nothing of the engine.
    using Draw = Bitmap (*)(std::string_view svg, PixelSize size);

    /// Smaller pictures are drawn about as fast as they are read.
    static constexpr int kLeastPixels = 1 << 17;
    static bool Keeps(PixelSize size) { return size.x * size.y >= kLeastPixels; }

    /// The whole raster: from the worker that is drawing it, from its file, or drawn now and then stored.
    static Bitmap Get(const std::string& svg, PixelSize size, Draw draw);
    /// Has the worker draw and store the raster, unless its file is there already.
    static void Prepare(const std::string& svg, PixelSize size, Draw draw);
    /// Blocks until the worker has drawn and stored all it was given: for a stepped clock, which must not outrun it.
    static void WaitForWorker();

    /// "Rasters" in the data folder.
    static std::filesystem::path Folder();
    /// Where the raster of that picture at that size is kept.
    static std::filesystem::path FileOf(std::string_view svg, PixelSize size);
};

}  // namespace tavrelle
