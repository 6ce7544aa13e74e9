/*
 * Serves a picture at a requested size from either a bitmap held in memory or SVG text drawn on
 * demand. A non-empty `svg` decides which of the two is used. `Pixels` draws an SVG at its own
 * size on the first call and keeps the result in the mutable `pixels`, while `Rasterise` draws
 * other sizes directly or hands `Draw` to the raster store.
 */
#include "platform/engine/graphics/Texture.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/RasterStore.h"

namespace tavrelle {

namespace {

int SvgAttribute(std::string_view svg, std::string_view opening) {
    const auto at = svg.find(opening);
    int value = 0;
    // A missing attribute or one without leading digits leaves 0, which the check below rejects.
    // Parsing stops at the first non-digit, so "12.5" gives 12.
    if (at != std::string_view::npos) std::from_chars(svg.begin() + at + opening.size(), svg.end(), value);
    if (value <= 0) throw std::runtime_error("an SVG picture needs a width and a height");
    return value;
}

PixelSize OwnSize(std::string_view svg) {
    return {SvgAttribute(svg, " width=\""), SvgAttribute(svg, " height=\"")};
}

Bitmap Draw(std::string_view svg, PixelSize size) {
    // SDL keeps the proportions: draw large enough for both axes, then squeeze the other one.
    const Vec2 own(OwnSize(svg)), factors = Vec2(size) / own;
    // For an own size of 100x50 and a wanted 200x80 the factors are 2 and 1.6, so it asks for
    // 200x100 and squeezes the height. Taking off 0.01 keeps a rounding error such as 200.00001
    // from becoming 201.
    Bitmap drawn = Bitmap::FromSvg(svg, PixelSize(glm::ceil(own * std::max(factors.x, factors.y) - 0.01F)));
    if (drawn.Size() == size) return drawn;
    const PixelSize excess = glm::abs(drawn.Size() - size);
    return std::max(excess.x, excess.y) <= 1 ? drawn.StretchMiddle(size, {}) : drawn.Stretch(size);
}

}  // namespace

Texture::Texture(Bitmap pixels, Format format) : pixels(std::move(pixels)), format(format) {
    if (format == Format::Rgb24) {
        // `this->` matters: the parameter of the same name has already been moved from.
        for (Color& pixel : this->pixels.Pixels()) pixel.a = Color::White().a;
    }
}

Texture::Texture(std::string svg) : svg(std::move(svg)) {}

PixelSize Texture::Size() const {
    return svg.empty() ? pixels.Size() : OwnSize(svg);
}

const Bitmap& Texture::Pixels() const {
    if (pixels.IsEmpty() && !svg.empty()) pixels = Rasterise(Size());
    return pixels;
}

Bitmap Texture::Rasterise(PixelSize size) const {
    if (svg.empty()) return pixels.Stretch(size);
    return RasterStore::Keeps(size) ? RasterStore::Get(svg, size, Draw) : Draw(svg, size);
}

void Texture::Prepare(PixelSize size) const {
    if (!svg.empty() && RasterStore::Keeps(size)) RasterStore::Prepare(svg, size, Draw);
}

}  // namespace tavrelle
