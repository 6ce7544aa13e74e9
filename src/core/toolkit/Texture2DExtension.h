#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/graphics/Texture.h"

namespace tavrelle {

/// Cropping and scaling of textures.
class Texture2DExtension {
public:
    /// The smallest part that holds every pixel which is not transparent; all of it when there is none.
    /// Null for a texture without pixels.
    static std::shared_ptr<Texture> ClipBlank(const Texture& orgin);
    /// The same for an encoded picture, which has a size of its own; null when it cannot be read.
    static std::shared_ptr<Texture> ClipBlank(std::string_view bytes);
    static std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
};

}  // namespace tavrelle
