/*
 * Shows a package picture through a cached sprite, tinted and, if a slice is set, stretched around
 * its border. A new source, tint or size empties the slot; Paint then builds a key from what
 * shapes the picture and lets Rasterise draw it if needed.
 */
#include "platform/widgets/pictures/Image.h"

#include <fmt/format.h>

#include "platform/engine/run/Log.h"
#include "platform/widgets/layout/Package.h"

namespace tavrelle {

void Image::SetSource(std::string value) {
    if (value != source) sprite.Clear();
    Change(source, value);
}

void Image::SetTint(Color color) {
    if (color != tint) sprite.Clear();
    Change(tint, color);
}

bool Image::SetAttribute(std::string_view key, Attribute value) {
    if (key == "picture") {
        SetSource(value.Text());
    } else if (key == "color") {
        SetTint(value.Colour());
    } else if (key == "slice") {
        slice = value.Point();
    } else {
        return Widget::SetAttribute(key, value);
    }
    return true;
}

void Image::Paint(Canvas& canvas, const Placement& placement) {
    if (source.empty() || Rect{{}, Size()}.IsEmpty()) return;
    // Named without the package: packages that use the same art share one sprite.
    const auto key = [&] {
        // "Main/coin" gives "coin"; without a slash, npos + 1 wraps to 0 and the whole name stays.
        return fmt::format("image {} {}x{} {} {}", source.substr(source.find('/') + 1), Width(), Height(), tint.Hex(),
                           slice ? slice->x : -1);
    };
    canvas.Draw(*sprite.Get(canvas, placement.density, key, [&] { return Rasterise(placement.density); }), placement);
}

Bitmap Image::Rasterise(float density) const {
    const auto texture = Package::FindPicture(source);
    if (!texture) {
        Log::Error("no picture " + source);
        return {};
    }
    // A sliced picture is first drawn at its own size, so its border keeps its thickness: at
    // density 2, a 40-wide texture with slice 10 gives 80 pixels, then stretched to the field with
    // 20-pixel borders.
    Bitmap bitmap = texture->Rasterise(PixelsOf(slice ? Vec2(texture->Size()) : Size(), density));
    bitmap.Tint(tint);
    if (slice) return bitmap.StretchMiddle(PixelsOf(Size(), density), PixelsOf(*slice, density));
    return bitmap;
}

}  // namespace tavrelle
