/*
 * Lets code that is not a Behaviour follow a node's lifecycle: it gets the adapter from
 * AddAdapater and chains the setters, and the engine's calls then run the stored callbacks.
 */
#include "core/adapters/BaseNodeAdapter.h"

#include <utility>

#include "platform/engine/scene/Object.h"

namespace tavrelle {

namespace {

/// Going away must always succeed.
void CallShielded(const Action& callback) {
    try {
        // An exception from the callback ends here, so it cannot break off the deactivation or
        // destruction that called it.
        Call(callback);
    } catch (...) {
        return;
    }
}

}  // namespace

BaseNodeAdapter* BaseNodeAdapter::AddAdapater(Node* node) {
    if (!IsAlive(node)) return nullptr;
    auto* adapter = node->GetBehaviour<BaseNodeAdapter>();
    return adapter ? adapter : node->AddBehaviour<BaseNodeAdapter>();
}

BaseNodeAdapter& BaseNodeAdapter::SetOnCreate(Action callback, bool startNow) {
    onCreate = std::move(callback);
    if (startNow) InvokeOnCreate();
    return *this;
}

BaseNodeAdapter& BaseNodeAdapter::SetOnActivate(Action callback, bool startNow) {
    onActivate = std::move(callback);
    if (startNow) InvokeOnActivate();
    return *this;
}

BaseNodeAdapter& BaseNodeAdapter::SetOnFirstFrame(Action callback) {
    onFirstFrame = std::move(callback);
    return *this;
}

BaseNodeAdapter& BaseNodeAdapter::SetOnDeactivate(Action callback) {
    onDeactivate = std::move(callback);
    return *this;
}

BaseNodeAdapter& BaseNodeAdapter::SetOnNodeDestroyed(Action callback) {
    onNodeDestroyed = std::move(callback);
    return *this;
}

void BaseNodeAdapter::InvokeOnCreate() {
    // The callback is tested first, so an empty one does not use up the flag and one set later can
    // still run. The flag is set before the call, so a nested call does nothing.
    if (onCreate && !std::exchange(hasCreated, true)) Call(onCreate);
}

void BaseNodeAdapter::InvokeOnActivate() {
    if (onActivate && !std::exchange(hasActivated, true)) Call(onActivate);
}

void BaseNodeAdapter::OnDeactivate() {
    // Opens a new active period, in which InvokeOnActivate may run its callback again.
    hasActivated = false;
    CallShielded(onDeactivate);
}

void BaseNodeAdapter::OnNodeDestroyed() {
    CallShielded(onNodeDestroyed);
}

}  // namespace tavrelle
