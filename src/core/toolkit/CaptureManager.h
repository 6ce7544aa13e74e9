#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/adapters/NodeSingleton.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Camera.h"

namespace tavrelle {

/// Takes pictures of what is drawn, at the end of the frame. Rectangles are in pixels from the top left.
/// With a file name the picture is saved as PNG, before the callback gets it.
class CaptureManager final : public NodeSingleton<CaptureManager> {
public:
    enum class ImageFormat { png, jpg };
    using Callback = std::function<void(std::shared_ptr<Texture>)>;

    /// A file in the folder for pictures, which is made when it is missing.
    static std::string CombinePath(std::string_view name, ImageFormat format);

    Task<> CaptureScreen(std::string fileName);
    Task<> CaptureScreenTex(std::string fileName, Callback callback);
    Task<> CaptureRectTex(Rect rect, std::string fileName, Callback callback,
                          Texture::Format format = Texture::Format::Rgb24);
    Task<> CaptureCameraTex(Camera& camera, Rect rect, std::string fileName, Callback callback,
                            Texture::Format format = Texture::Format::Rgb24);
    /// Later cameras draw over earlier ones.
    Task<> CaptureCameraTex(std::vector<std::shared_ptr<Camera>> cameras, Rect rect, std::string fileName,
                            Callback callback, Texture::Format format = Texture::Format::Rgb24);
};

/// Marks a node; it does nothing.
class GetPicture final : public Behaviour {};

}  // namespace tavrelle
