#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/scene/Object.h"
#include "platform/widgets/layout/Package.h"

namespace tavrelle {

/// A UI package's request for one of its assets.
struct LoadResourceAdapter {
    enum class Type { Texture, AudioClip, TextAsset };
    /// How the package lets go of the asset.
    enum class DestroyMethod { Unload };
    using LoadFunc = std::function<std::shared_ptr<Object>(const LoadResourceAdapter&)>;

    /// Registers a package whose requests `loadFunc` answers; null when that fails.
    static Package* AddPackage(std::string_view descData, std::string assetNamePrefix, LoadFunc loadFunc) {
        *_loadFunc = std::move(loadFunc);
        return Package::Add(descData, std::move(assetNamePrefix), [](const std::string& path) {
            return std::dynamic_pointer_cast<Texture>(LoadFromResourcesPath(path, ".svg", Type::Texture));
        });
    }
    /// Hands a request to the function that was given last.
    static std::shared_ptr<Object> LoadFromResourcesPath(std::string url, std::string extension, Type type) {
        return (*_loadFunc)({std::move(url), std::move(extension), type, DestroyMethod::Unload});
    }

    /// Under the resources root, without the extension.
    std::string url;
    std::string extension;
    Type type = Type::Texture;
    DestroyMethod destroyMethod = DestroyMethod::Unload;

private:
    static inline RunLocal<LoadFunc> _loadFunc;
};

}  // namespace tavrelle
