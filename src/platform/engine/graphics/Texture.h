#pragma once

#include <string>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// A picture asset: either pixels, or an SVG drawing that is sharp at any size.
class Texture final : public Object {
public:
    enum class Format { Argb32, Rgb24 };

    explicit Texture(Bitmap pixels, Format format = Format::Argb32);
    explicit Texture(std::string svg);

    /// The size that the picture was made for.
    PixelSize Size() const;
    Format PixelFormat() const { return format; }
    /// The picture at its own size.
    const Bitmap& Pixels() const;
    /// The picture at `size`; a large drawing comes from the raster store.
    Bitmap Rasterise(PixelSize size) const;
    /// Has a large drawing made ahead at `size`, for a later `Rasterise`.
    void Prepare(PixelSize size) const;

private:
    std::string svg;
    mutable Bitmap pixels;
    Format format = Format::Argb32;
};

}  // namespace tavrelle
