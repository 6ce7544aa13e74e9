#pragma once

#include <stdexcept>
#include <string>

#include "core/assets/Loader.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tavrelle {

/// Changes the scene. A scene is a node asset, whose children become the top-level nodes.
struct SceneMgr {
    static Task<> ShowScene(std::string name, Action callback = {}) {
        const auto scene = co_await Loader::LoadAssetAsync<Node>(name);
        if (!scene) throw std::invalid_argument("there is no scene " + name);
        Scene::Replace(*scene);
        Call(callback);
    }
};

}  // namespace tavrelle
