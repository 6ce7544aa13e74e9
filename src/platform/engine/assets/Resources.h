#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/run/Task.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// The packed assets, found by their path under the resources root without the extension.
class Resources {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// The asset at `path`; null when there is none or it is not a `T`.
    template <class T = Object>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path));
    }

    /// As `Load`, on the next frame.
    template <class T = Object>
    static Task<std::shared_ptr<T>> LoadAsync(std::string path) {
        co_await Wait::NextFrame();
        co_return Load<T>(path);
    }

private:
    static std::shared_ptr<Object> LoadAny(std::string_view path);
};

}  // namespace tavrelle
