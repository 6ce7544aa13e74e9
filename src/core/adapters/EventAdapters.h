/*
 * Turns engine events into calls of functions that other code supplies, so that code needs no
 * Behaviour subclass of its own. A public setter hands its callback to Store and returns the
 * concrete adapter. For events with phases the callbacks sit in a map: the setter writes under one
 * phase, and the engine's override looks up the phase it receives. The tick and animation adapters
 * hold a single callback instead.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/run/Action.h"
#include "platform/engine/scene/AnimationClip.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/window/Input.h"

namespace tavrelle {

// Each of these forwards one family of engine events to stored callbacks. A setter replaces its callback.

/// Stores a callback and returns the adapter, for chaining.
template <class Adapter>
class CallbackAdapter : public Behaviour {
protected:
    // Callback is deduced from both arguments, so the slot and the callback must have exactly the
    // same type. The public setters see to that by taking the slot's type, which converts a lambda
    // before it gets here.
    template <class Callback>
    Adapter& Store(Callback& slot, Callback callback) {
        slot = std::move(callback);
        // The cast is not checked at run time: Adapter must be the very class that derives from
        // this base.
        return static_cast<Adapter&>(*this);
    }
};

/// An adapter with a callback for each phase of its event.
template <class Adapter, class Phase, class Argument>
class PhaseAdapter : public CallbackAdapter<Adapter> {
public:
    using Callback = std::function<void(Argument)>;

protected:
    // The index makes an empty entry when the phase is new, and Store then fills it. Store needs
    // `this->` because it belongs to a base that depends on a template parameter.
    Adapter& On(Phase phase, Callback callback) { return this->Store(callbacks[phase], std::move(callback)); }
    // A phase without a callback gets an empty function from the index, and that is what Call
    // receives. With only AddClick used, the first Down event adds an empty entry for Down.
    void Raise(Phase phase, Argument argument) { Call(callbacks[phase], argument); }

private:
    // Adding an entry to a std::map does not move the others, so a callback may register one for
    // another phase while it runs.
    std::map<Phase, Callback> callbacks;
};

class TickAdapter final : public CallbackAdapter<TickAdapter> {
public:
    // The callback gets no time step, so one that needs it has to read the time itself.
    TickAdapter& SetTick(Action callback) { return Store(tick, std::move(callback)); }

private:
    void Tick() override { Call(tick); }
    Action tick;
};

class LateTickAdapter final : public CallbackAdapter<LateTickAdapter> {
public:
    LateTickAdapter& SetLateTick(Action callback) { return Store(lateTick, std::move(callback)); }

private:
    void LateTick() override { Call(lateTick); }
    Action lateTick;
};

class FixedTickAdapter final : public CallbackAdapter<FixedTickAdapter> {
public:
    FixedTickAdapter& SetFixedTick(Action callback) { return Store(fixedTick, std::move(callback)); }

private:
    void FixedTick() override { Call(fixedTick); }
    Action fixedTick;
};

class OverlapAdapter final : public PhaseAdapter<OverlapAdapter, TouchPhase, Collider&> {
public:
    OverlapAdapter& SetOnOverlapBegin(Callback callback) { return On(TouchPhase::Begin, std::move(callback)); }
    OverlapAdapter& SetOnOverlapStay(Callback callback) { return On(TouchPhase::Stay, std::move(callback)); }
    OverlapAdapter& SetOnOverlapEnd(Callback callback) { return On(TouchPhase::End, std::move(callback)); }

private:
    // The collider is handed on by reference, so the callback works on the engine's own object and
    // not on a copy.
    void OnOverlap(TouchPhase phase, Collider& other) override { Raise(phase, other); }
};

class ContactAdapter final : public PhaseAdapter<ContactAdapter, TouchPhase, const Contact&> {
public:
    ContactAdapter& SetOnContactBegin(Callback callback) { return On(TouchPhase::Begin, std::move(callback)); }
    ContactAdapter& SetOnContactStay(Callback callback) { return On(TouchPhase::Stay, std::move(callback)); }
    ContactAdapter& SetOnContactEnd(Callback callback) { return On(TouchPhase::End, std::move(callback)); }

private:
    void OnContact(TouchPhase phase, const Contact& contact) override { Raise(phase, contact); }
};

class OnClickAdapter final : public PhaseAdapter<OnClickAdapter, PointerPhase, const PointerEvent&> {
public:
    // As with the other Add methods here, a second call leaves only the newer callback, because a
    // phase has one slot.
    OnClickAdapter& AddClick(Callback callback) { return On(PointerPhase::Click, std::move(callback)); }
    OnClickAdapter& AddDown(Callback callback) { return On(PointerPhase::Down, std::move(callback)); }
    OnClickAdapter& AddUp(Callback callback) { return On(PointerPhase::Up, std::move(callback)); }
    OnClickAdapter& AddEnter(Callback callback) { return On(PointerPhase::Enter, std::move(callback)); }
    OnClickAdapter& AddExit(Callback callback) { return On(PointerPhase::Exit, std::move(callback)); }
    OnClickAdapter& AddMove(Callback callback) { return On(PointerPhase::Move, std::move(callback)); }

private:
    // A drag phase that arrives here finds an empty slot, since no setter of this class fills one.
    void OnPointer(PointerPhase phase, const PointerEvent& event) override { Raise(phase, event); }
};

class OnDragAdapter final : public PhaseAdapter<OnDragAdapter, PointerPhase, const PointerEvent&> {
public:
    OnDragAdapter& AddBeginDrag(Callback callback) { return On(PointerPhase::DragBegin, std::move(callback)); }
    OnDragAdapter& AddDrag(Callback callback) { return On(PointerPhase::Drag, std::move(callback)); }
    OnDragAdapter& AddEndDrag(Callback callback) { return On(PointerPhase::DragEnd, std::move(callback)); }

private:
    void OnPointer(PointerPhase phase, const PointerEvent& event) override { Raise(phase, event); }
};

/// Receives the animation events that name the function "CallBack".
class AnimationEventAdapter final : public CallbackAdapter<AnimationEventAdapter> {
public:
    AnimationEventAdapter& SetCallBack(std::function<void(const std::string&)> callback) {
        return Store(callBack, std::move(callback));
    }
    // Public, so other code can also run the callback directly, without an animation event.
    void CallBack(const std::string& text) { Call(callBack, text); }

private:
    void OnAnimationEvent(const AnimationEvent& event) override {
        // The name must match exactly, including case; events that name another function are
        // dropped.
        if (event.functionName == "CallBack") CallBack(event.text);
    }
    std::function<void(const std::string&)> callBack;
};

}  // namespace tavrelle
