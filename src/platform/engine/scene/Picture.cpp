/*
 * Draws a texture through a canvas sprite, whose key joins the texture's instance id and the size
 * in pixels, so each pixel size has its own.
 */
#include "platform/engine/scene/Picture.h"

#include <fmt/format.h>

namespace tavrelle {

void Picture::Draw(Canvas& canvas, const Placement& placement) {
    if (!texture) return;
    const PixelSize pixels = PixelsOf(size, placement.density);
    const auto sprite = canvas.GetSprite(fmt::format("texture {} {}x{}", texture->InstanceId(), pixels.x, pixels.y),
                                         [&] { return texture->Rasterise(pixels); });
    canvas.Draw(*sprite, placement, -size / 2.F, tint);
}

}  // namespace tavrelle
