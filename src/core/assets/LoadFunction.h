#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// How the audio service and the object pool get an asset by its name. Start-up hands them the loader's.
using LoadFunction = std::function<std::shared_ptr<Object>(std::string_view name)>;
using AsyncLoadFunction = std::function<Task<std::shared_ptr<Object>>(std::string_view name)>;

}  // namespace tavrelle
