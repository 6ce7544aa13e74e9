/*
 * Turns the finished frame, or an off-screen drawing by chosen cameras, into a texture and
 * optionally a file. The capture coroutines wait for the end of the frame, take a bitmap and pass
 * it to Deliver, which saves and then calls back.
 */
#include "core/toolkit/CaptureManager.h"

#include <utility>

#include <fmt/format.h>

#include "core/storage/FileExtensiton.h"
#include "core/storage/FileHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/system/Device.h"

namespace tavrelle {

namespace {

void Deliver(Bitmap pixels, Texture::Format format, const std::string& fileName,
             const CaptureManager::Callback& callback) {
    // The callback shares ownership. Unless it keeps the pointer, the texture is gone once Deliver
    // returns.
    const auto texture = std::make_shared<Texture>(std::move(pixels), format);
    if (!fileName.empty()) FileExtensiton::WriteAllBytes(fileName, texture->Pixels().EncodePng());
    Call(callback, texture);
}

}  // namespace

std::string CaptureManager::CombinePath(std::string_view name, ImageFormat format) {
    const std::string folder = FileHelper::ROOT_PATH() + "/Photoes/";
    // Made before the path is handed out, so the caller can write there without preparing the
    // folder.
    FileHelper::CreateDir(folder);
    return fmt::format("{}{}.{}", folder, name, format == ImageFormat::png ? "png" : "jpg");
}

// Passes on the task of CaptureScreenTex with an empty callback. An empty name gets a default, so
// a file is asked for in either case.
Task<> CaptureManager::CaptureScreen(std::string fileName) {
    // A bare name lands in the data folder, wherever the game was started from.
    return CaptureScreenTex(Device::PersistentDataPath() / (fileName.empty() ? "Screenshot.png" : fileName), {});
}

// The name and callback are taken by value because the coroutine resumes after the caller's
// statement may be over, when references to temporaries would dangle.
Task<> CaptureManager::CaptureScreenTex(std::string fileName, Callback callback) {
    co_await Wait::EndOfFrame();
    Deliver(Engine::Current().Screenshot(), Texture::Format::Rgb24, fileName, callback);
}

Task<> CaptureManager::CaptureRectTex(Rect rect, std::string fileName, Callback callback, Texture::Format format) {
    co_await Wait::EndOfFrame();
    Deliver(Engine::Current().Screenshot().Crop(rect.position, rect.size), format, fileName, callback);
}

Task<> CaptureManager::CaptureCameraTex(Camera& camera, Rect rect, std::string fileName, Callback callback,
                                        Texture::Format format) {
    // The reference becomes a shared pointer before the wait, so the camera object stays in memory
    // until it is drawn.
    return CaptureCameraTex({camera.SharedAs<Camera>()}, rect, std::move(fileName), std::move(callback), format);
}

Task<> CaptureManager::CaptureCameraTex(std::vector<std::shared_ptr<Camera>> cameras, Rect rect, std::string fileName,
                                        Callback callback, Texture::Format format) {
    co_await Wait::EndOfFrame();
    Canvas& canvas = Engine::Current().GetWindow().GetCanvas();
    const Bitmap drawn = canvas.DrawOffScreen(rect.size, [&] {
        for (const auto& camera : cameras) {
            // Asked after the wait, since a camera may have ceased to be alive by then even though
            // its pointer is held; it is left out of the picture.
            if (IsAlive(camera.get())) camera->Render(canvas);
        }
    });
    Deliver(drawn.Crop(rect.position, rect.size), format, fileName, callback);
}

}  // namespace tavrelle
