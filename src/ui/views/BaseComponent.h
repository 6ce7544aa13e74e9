#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/adapters/BaseNodeAdapter.h"
#include "core/data/GameEvent.h"
#include "core/events/Subscriptions.h"
#include "core/models/BaseModel.h"
#include "core/models/GameModel.h"
#include "core/models/PointerField.h"
#include "core/time/TimerClock.h"
#include "core/time/TimerManager.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Object.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/tree/Element.h"

namespace tavrelle {

/// A plain object tied to an engine node: the base of every view, cell and entity. The clocks, tweens and listeners
/// that it takes end when its node is deactivated.
class BaseComponent {
public:
    /// Makes a `T` that knows its own described members and which hooks it overrides. All of them are made so.
    template <std::derived_from<BaseComponent> T>
    static std::shared_ptr<T> Make() {
        auto made = std::make_shared<T>();
        made->modelFields = PointerField<BaseModel>::Of(*made);
        made->elementFields = PointerField<Element>::Of(*made);
        made->overrides = OverridesOf<T>();
        return made;
    }

    BaseComponent() = default;
    BaseComponent(const BaseComponent&) = delete;
    virtual ~BaseComponent() = default;

    /// With `startNow`, `OnCreate` and `OnActivate` run at once instead of when the node is next activated.
    virtual void AddAdapater(Node& node, bool startNow);
    /// Reaches every child class.
    virtual void Dispose();

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    /// An override calls this as well.
    virtual void OnDeactivate();
    virtual void OnNodeDestroyed() {}
    // These cost nothing unless they are overridden.
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
    virtual void OnContactBegin(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactEnd(const Contact& /*contact*/) {}

    TimerClock GetTimerClock(float duration = TimerManager::kEndless);
    TimerClock Delay(float delay, Action cb);
    /// Calls `cb` each time the interval has passed.
    TimerClock Every(float interval, Action cb);
    void ClearAllTimerClock();
    void RemoveTimer(const TimerClock& timer) { std::erase(timerClocks, timer); }

    template <class T>
    Tween TweenTo(T startValue, T endValue, float duration, std::type_identity_t<std::function<void(T)>> updateCb) {
        return Own(Tween::To(startValue, endValue, duration, std::move(updateCb)));
    }
    Tween TweenString(std::string startValue, std::string endValue, float duration,
                      std::function<void(const std::string&)> updateCb);
    /// Makes any tween end with this object's active period.
    Tween Own(Tween tween);
    void ClearAllTween();
    void RemoveTween(const Tween& tween) { std::erase(tweens, tween); }

    void AddChildClass(BaseComponent* component);

    template <std::derived_from<Behaviour> T>
    T* AddComponent() {
        return adapter->GetNode()->AddBehaviour<T>();
    }
    template <std::derived_from<Behaviour> T>
    T* GetComponent() const {
        return adapter->GetNode()->GetBehaviour<T>();
    }
    static std::shared_ptr<Object> Instantiate(Object& original) { return original.Instantiate(); }

    /// Calls `step` once a frame until it returns false or the routine is stopped.
    TimerClock StartRoutine(std::function<bool()> step);
    static void StopRoutine(const TimerClock& routine) { routine.Kill(); }
    void StopAllRoutines();

    const std::vector<PointerField<Element>>& ElementFields() const { return elementFields; }

protected:
    /// Subscribes a method of this object until it is next deactivated.
    template <class Owner, class Method>
    void Listen(GameEvent event, Method Owner::*handler) {
        subscriptions.Add(event, {static_cast<Owner*>(this), handler});
    }
    void InjectModels() const { GameModel::AutoBindModel(modelFields); }

private:
    struct Overrides {
        bool tick, lateTick, fixedTick, overlap, contact;
    };

    template <class T>
    static constexpr Overrides OverridesOf() {
        // A hook that is not overridden is public, and a member of this class.
#define TAVRELLE_OVERRIDES(hook) \
    !requires { requires std::same_as<decltype(&T::hook), decltype(&BaseComponent::hook)>; }
        return {
            TAVRELLE_OVERRIDES(Tick), TAVRELLE_OVERRIDES(LateTick), TAVRELLE_OVERRIDES(FixedTick),
            TAVRELLE_OVERRIDES(OnOverlapBegin) || TAVRELLE_OVERRIDES(OnOverlapStay) || TAVRELLE_OVERRIDES(OnOverlapEnd),
            TAVRELLE_OVERRIDES(OnContactBegin) || TAVRELLE_OVERRIDES(OnContactStay) ||
                TAVRELLE_OVERRIDES(OnContactEnd)};
#undef TAVRELLE_OVERRIDES
    }
    void AddForwarders();

    BaseNodeAdapter* adapter = nullptr;
    std::vector<TimerClock> timerClocks;
    std::vector<TimerClock> routines;
    std::vector<Tween> tweens;
    std::vector<BaseComponent*> childClasses;
    Subscriptions subscriptions;
    std::vector<PointerField<BaseModel>> modelFields;
    std::vector<PointerField<Element>> elementFields;
    Overrides overrides{};

    BOOST_DESCRIBE_CLASS(BaseComponent, (), (), (), ())
};

}  // namespace tavrelle
