#pragma once

#include "platform/engine/run/Action.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Node.h"

namespace tavrelle {

/// Forwards a node's lifecycle to the callbacks of a plain object.
class BaseNodeAdapter final : public Behaviour {
public:
    /// The node's adapter, added when it has none; null for a node that is absent or destroyed.
    static BaseNodeAdapter* AddAdapater(Node* node);

    /// With `startNow` the callback runs at once, unless it has run already.
    BaseNodeAdapter& SetOnCreate(Action callback, bool startNow);
    BaseNodeAdapter& SetOnActivate(Action callback, bool startNow);
    BaseNodeAdapter& SetOnFirstFrame(Action callback);
    BaseNodeAdapter& SetOnDeactivate(Action callback);
    BaseNodeAdapter& SetOnNodeDestroyed(Action callback);
    /// Once in the adapter's life.
    void InvokeOnCreate();
    /// Once in each active period.
    void InvokeOnActivate();

private:
    void OnCreate() override { InvokeOnCreate(); }
    void OnActivate() override { InvokeOnActivate(); }
    void OnFirstFrame() override { Call(onFirstFrame); }
    void OnDeactivate() override;
    void OnNodeDestroyed() override;

    Action onCreate, onActivate, onFirstFrame, onDeactivate, onNodeDestroyed;
    bool hasCreated = false;
    bool hasActivated = false;
};

}  // namespace tavrelle
