#include "core/toolkit/Texture2DExtension.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

std::shared_ptr<Texture> Texture2DExtension::ClipBlank(const Texture& orgin) {
    const Bitmap& pixels = orgin.Pixels();
    if (pixels.IsEmpty()) return nullptr;
    PixelSize start = pixels.Size(), end{};
    for (int y = 0; y < pixels.Size().y; ++y) {
        for (int x = 0; x < pixels.Size().x; ++x) {
            if (pixels.At(x, y).a == 0) continue;
            start = glm::min(start, {x, y});
            end = glm::max(end, {x + 1, y + 1});
        }
    }
    return std::make_shared<Texture>(end.x == 0 ? pixels : pixels.Crop(start, end - start));
}

std::shared_ptr<Texture> Texture2DExtension::ClipBlank(std::string_view bytes) try {
    return ClipBlank(Texture(Bitmap::Decode(bytes)));
} catch (const std::runtime_error&) {
    return nullptr;
}

std::shared_ptr<Texture> Texture2DExtension::ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    const Bitmap& pixels = source.Pixels();
    Bitmap scaled({targetWidth, targetHeight});
    const Vec2 step = Vec2(pixels.Size()) / Vec2(glm::max(scaled.Size(), 1));
    for (int y = 0; y < targetHeight && !pixels.IsEmpty(); ++y) {
        for (int x = 0; x < targetWidth; ++x) scaled.At(x, y) = pixels.Sample(Vec2(x, y) * step);
    }
    return std::make_shared<Texture>(std::move(scaled), source.PixelFormat());
}

}  // namespace tavrelle
