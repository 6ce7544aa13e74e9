#pragma once

#include <memory>

#include "platform/engine/scene/Object.h"

namespace tavrelle {

class Canvas;
class Collider;
class Node;
struct AnimationEvent;
struct Contact;
struct Placement;
struct PointerEvent;

enum class TouchPhase { Begin, Stay, End };
enum class PointerPhase { Click, Down, Up, Enter, Exit, Move, DragBegin, Drag, DragEnd };

/// Code that lives on a node and hears of everything that happens to it.
class Behaviour : public Object {
public:
    /// Null once the node has gone.
    Node* GetNode() const { return node; }
    bool IsActive() const { return active; }
    void Destroy() override;

    /// What a copy of the node gets in this behaviour's place. Most are tied to their holders and are not copied.
    virtual std::shared_ptr<Behaviour> Copy() const { return nullptr; }

    /// Once, when the node is first active.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first `Tick`.
    virtual void OnFirstFrame() {}
    virtual void FixedTick() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void OnDeactivate() {}
    virtual void OnNodeDestroyed() {}

    virtual void OnOverlap(TouchPhase /*phase*/, Collider& /*other*/) {}
    virtual void OnContact(TouchPhase /*phase*/, const Contact& /*contact*/) {}
    virtual void OnPointer(PointerPhase /*phase*/, const PointerEvent& /*event*/) {}
    virtual void OnAnimationEvent(const AnimationEvent& /*event*/) {}

    virtual void Draw(Canvas& /*canvas*/, const Placement& /*placement*/) {}
    /// Whether the next frame would look different.
    virtual bool IsAnimating() const { return false; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Object(other) {}

private:
    friend class Node;
    friend class Scene;
    void SetActive(bool value);

    Node* node = nullptr;
    bool active = false;
    bool created = false;
    bool started = false;
};

}  // namespace tavrelle
