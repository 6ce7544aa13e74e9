#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// Pixels in memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Color fill = {});

    /// Reads a PNG, JPEG or SVG file's bytes; throws when they are no picture.
    static Bitmap Decode(std::string_view bytes);
    /// Draws an SVG document as large as fits into `size`.
    static Bitmap FromSvg(std::string_view svg, PixelSize size);
    std::string EncodePng() const;

    PixelSize Size() const { return size; }
    bool IsEmpty() const { return pixels.empty(); }
    bool IsOpaque() const;
    Color& At(int x, int y) { return pixels[Index(x, y)]; }
    Color At(int x, int y) const { return pixels[Index(x, y)]; }
    std::span<Color> Pixels() { return pixels; }
    std::span<const Color> Pixels() const { return pixels; }

    /// The bilinear blend of the pixels around `point`; pixel centres lie on the halves.
    Color Sample(Vec2 point) const;
    /// The part of the rectangle that lies inside the bitmap; the rest is transparent.
    Bitmap Crop(PixelSize start, PixelSize cropSize) const;
    Bitmap Stretch(PixelSize newSize) const;
    /// Stretches only the middle, and keeps a border of the given thickness as it is.
    Bitmap StretchMiddle(PixelSize newSize, PixelSize border) const;
    void Tint(Color tint);
    /// Paints `color` over one pixel.
    void Blend(int x, int y, Color color);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x);
    }

    PixelSize size{};
    std::vector<Color> pixels;
};

}  // namespace tavrelle
