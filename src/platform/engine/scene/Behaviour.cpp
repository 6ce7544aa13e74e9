/*
 * Switches a behaviour on and off and calls its hooks under `Log::Guarded`, so one that throws is
 * logged and the remaining steps still run.
 */
#include "platform/engine/scene/Behaviour.h"

#include <utility>

#include "platform/engine/run/Log.h"
#include "platform/engine/scene/Scene.h"

namespace tavrelle {

void Behaviour::Destroy() {
    if (IsDestroyed()) return;
    // Keeps this object alive to the last line, even if the node lets go of it.
    const auto self = shared_from_this();
    Object::Destroy();
    SetActive(false);
    if (created) Log::Guarded([this] { OnNodeDestroyed(); });
    if (node) std::exchange(node, nullptr)->Forget(*this);
}

void Behaviour::SetActive(bool value) {
    if (std::exchange(active, value) == value) return;
    if (!value) {
        Log::Guarded([this] { OnDeactivate(); });
        return;
    }
    Scene::Enlist(*this);
    if (!std::exchange(created, true)) Log::Guarded([this] { OnCreate(); });
    // Checked again, since `OnCreate` may have switched the behaviour off.
    if (active) Log::Guarded([this] { OnActivate(); });
}

}  // namespace tavrelle
