/*
 * Decodes, encodes, resizes and paints pictures held as rows of 32-bit pixels without padding.
 * Every picture read through SDL passes through FromSurface, which brings it into that one format.
 * The resizing methods return new bitmaps, whereas Tint and Blend change pixels in place. Alpha is
 * kept straight, not multiplied into the colours.
 */
#include "platform/engine/graphics/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/engine/graphics/Sdl.h"

namespace tavrelle {

namespace {

constexpr int kOpaque = 255;

Bitmap FromSurface(SurfacePtr surface) {
    // Palette pictures are converted first, because SDL_ConvertPixels gets only a format number
    // and could not look up the palette's colours.
    if (surface->format->palette)
        surface.reset(
            SdlChecked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0), "read a picture"));
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels().data(), surface->w * static_cast<int>(sizeof(Color)));
    return bitmap;
}

// Multiplies two values on a scale where 255 means 1, rounding to the nearest: 255 leaves the
// other value unchanged, and 128 by 128 gives 64.
std::uint8_t Multiply(int a, int b) {
    return static_cast<std::uint8_t>((a * b + kOpaque / 2) / kOpaque);
}

/// For each pixel along one stretched axis, the source pixel that it shows.
std::vector<int> StretchedAxis(int from, int to, int border) {
    // The border shrinks so that at least one source pixel is left for the middle and the two
    // borders do not overlap in the target.
    border = std::min({border, (from - 1) / 2, to / 2});
    std::vector<int> sources(static_cast<std::size_t>(to));
    for (int i = 0; int& source : sources) {
        if (i < border) {
            source = i;
        } else if (i >= to - border) {
            source = from - (to - i);
        } else {
            // Going from 10 to 20 with a border of 3, targets 3 to 16 spread over sources 3 to 6,
            // and 17 to 19 show 7 to 9. When the borders fill the whole target this branch is not
            // reached, so the divisor is never 0.
            source = border + (i - border) * (from - 2 * border) / (to - 2 * border);
        }
        ++i;
    }
    return sources;
}

}  // namespace

// Negative sides become 0. The size member is declared before the pixels, so Index can already use
// it here: the index of the row past the last equals the pixel count.
Bitmap::Bitmap(PixelSize size, Color fill) : size(glm::max(size, 0)), pixels(Index(0, this->size.y), fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    return FromSurface(SurfacePtr(SdlChecked(IMG_Load_RW(SdlReader(bytes), SDL_TRUE), "read a picture")));
}

Bitmap Bitmap::FromSvg(std::string_view svg, PixelSize size) {
    // The SVG loader does not close its source, so the reader is owned here.
    const std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWclose>> reader(SdlReader(svg));
    return FromSurface(SurfacePtr(SdlChecked(IMG_LoadSizedSVG_RW(reader.get(), size.x, size.y), "draw a picture")));
}

std::string Bitmap::EncodePng() const {
    constexpr std::size_t kRoomForHeaders = 4096;
    const int pitch = size.x * static_cast<int>(sizeof(Color));
    // The surface borrows the pixels without copying them, and saving only reads them, which is
    // why the const_cast is acceptable.
    const SurfacePtr surface(SdlChecked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), size.x,
                                                                           size.y, 32, pitch, SDL_PIXELFORMAT_ARGB8888),
                                        "encode a picture"));
    // The memory writer cannot grow, so the buffer starts at twice the raw size plus headers and
    // is cut to the written length afterwards.
    std::string png(2 * pixels.size() * sizeof(Color) + kRoomForHeaders, '\0');
    const std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWclose>> writer(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (IMG_SavePNG_RW(surface.get(), writer.get(), SDL_FALSE) != 0) throw std::runtime_error(SDL_GetError());
    png.resize(static_cast<std::size_t>(SDL_RWtell(writer.get())));
    return png;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == kOpaque; });
}

Color Bitmap::Sample(Vec2 point) const {
    // Moves from pixel edges to centres: x = 1 becomes 0.5, an equal mix of pixels 0 and 1.
    // Clamping repeats the edge pixels outside. The bitmap must not be empty, or there is no pixel
    // to clamp to.
    const Vec2 position = glm::clamp(point - 0.5F, Vec2(0), Vec2(size - 1));
    const PixelSize low(position), high = glm::min(low + 1, size - 1);
    const Vec2 share = position - Vec2(low);
    const auto at = [this](int x, int y) {
        const Color pixel = At(x, y);
        return glm::vec4(pixel.b, pixel.g, pixel.r, pixel.a);
    };
    // Adding 0.5 rounds to the nearest, since the conversion to bytes cuts off fractions.
    const glm::u8vec4 mixed(glm::mix(glm::mix(at(low.x, low.y), at(high.x, low.y), share.x),
                                     glm::mix(at(low.x, high.y), at(high.x, high.y), share.x), share.y) +
                            0.5F);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

Bitmap Bitmap::Crop(PixelSize start, PixelSize cropSize) const {
    Bitmap result(cropSize);
    // Only the overlap is copied: a crop of width 5 from x = -2 takes source columns 0 to 2 and
    // puts them at columns 2 to 4.
    const PixelSize from = glm::max(start, 0), to = glm::min(start + result.size, size);
    for (int y = from.y; y < to.y && from.x < to.x; ++y) {
        std::copy_n(&pixels[Index(from.x, y)], to.x - from.x, &result.At(from.x - start.x, y - start.y));
    }
    return result;
}

Bitmap Bitmap::Stretch(PixelSize newSize) const {
    Bitmap result(newSize);
    if (IsEmpty()) return result;
    const Vec2 step = Vec2(size) / Vec2(result.size);
    // Each target pixel samples at its centre: halving a width of 4 gives a step of 2, so pixel 0
    // samples at 1, midway between source pixels 0 and 1.
    for (int y = 0; y < result.size.y; ++y) {
        for (int x = 0; x < result.size.x; ++x) result.At(x, y) = Sample((Vec2(x, y) + 0.5F) * step);
    }
    return result;
}

Bitmap Bitmap::StretchMiddle(PixelSize newSize, PixelSize border) const {
    Bitmap result(newSize);
    if (IsEmpty()) return result;
    // The columns are the same for every row, so they are worked out once. Pixels are picked
    // whole, without blending.
    const auto columns = StretchedAxis(size.x, result.size.x, border.x);
    Color* target = result.pixels.data();
    for (const int row : StretchedAxis(size.y, result.size.y, border.y)) {
        const Color* source = &pixels[Index(0, row)];
        for (const int column : columns) *target++ = source[column];
    }
    return result;
}

void Bitmap::Tint(Color tint) {
    if (tint == Color::White()) return;
    for (Color& pixel : pixels) {
        pixel = {Multiply(pixel.b, tint.b), Multiply(pixel.g, tint.g), Multiply(pixel.r, tint.r),
                 Multiply(pixel.a, tint.a)};
    }
}

void Bitmap::Blend(int x, int y, Color color) {
    Color& under = At(x, y);
    // Returning early on a transparent pixel also keeps the division below from meeting an alpha
    // of 0.
    if (color.a == kOpaque || under.a == 0) {
        under = color;
        return;
    }
    // The lower pixel counts only as far as the upper lets it through. Alpha 128 over 255 keeps
    // 127, for a total of 255; a channel of 200 over 100 then gives (200 * 128 + 100 * 127) / 255
    // = 150.
    const int kept = Multiply(under.a, kOpaque - color.a), alpha = color.a + kept;
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * color.a + bottom * kept) / alpha);
    };
    under = {mix(color.b, under.b), mix(color.g, under.g), mix(color.r, under.r), static_cast<std::uint8_t>(alpha)};
}

}  // namespace tavrelle
