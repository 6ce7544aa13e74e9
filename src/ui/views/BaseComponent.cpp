/*
 * Connects an object to the life of a scene node and owns the timers, tweens, routines and
 * subscriptions it starts. Node events arrive through adapters, and deactivation ends what is
 * still running.
 */
#include "ui/views/BaseComponent.h"

#include <algorithm>

#include "core/adapters/EventAdapters.h"
#include "core/data/ListExtension.h"

namespace tavrelle {

// The callbacks hold a bare `this`, so the object must live as long as the node can still call it.
void BaseComponent::AddAdapater(Node& node, bool startNow) {
    adapter = BaseNodeAdapter::AddAdapater(&node);
    adapter->SetOnCreate([this] { OnCreate(); }, startNow)
        .SetOnActivate([this] { OnActivate(); }, startNow)
        .SetOnFirstFrame([this] { OnFirstFrame(); })
        .SetOnDeactivate([this] { OnDeactivate(); })
        .SetOnNodeDestroyed([this] { OnNodeDestroyed(); });
    AddForwarders();
}

void BaseComponent::Dispose() {
    // Works on a copy, since a child's Dispose may change the list.
    for (BaseComponent* child : std::vector(childClasses)) child->Dispose();
}

// Whatever should run again after the next activation has to be started anew.
void BaseComponent::OnDeactivate() {
    ClearAllTimerClock();
    ClearAllTween();
    subscriptions.RemoveAll();
}

TimerClock BaseComponent::GetTimerClock(float duration) {
    // Finished clocks are dropped at each request, which keeps the list from growing.
    std::erase_if(timerClocks, [](const TimerClock& clock) { return !clock.isUsing(); });
    return timerClocks.emplace_back(TimerManager::Get(duration));
}

TimerClock BaseComponent::Delay(float delay, Action cb) {
    return GetTimerClock(delay).OnComplete(std::move(cb));
}

TimerClock BaseComponent::Every(float interval, Action cb) {
    return GetTimerClock().SetIntervalUpdate(interval).OnUpdate(std::move(cb));
}

void BaseComponent::ClearAllTimerClock() {
    // The list is emptied first, so a clock started during a kill does not disturb the loop.
    for (const TimerClock& clock : std::exchange(timerClocks, {})) clock.Kill();
}

Tween BaseComponent::TweenString(std::string startValue, std::string endValue, float duration,
                                 std::function<void(const std::string&)> updateCb) {
    return Own(Tween::Text(std::move(startValue), std::move(endValue), duration, std::move(updateCb)));
}

Tween BaseComponent::Own(Tween tween) {
    std::erase_if(tweens, [](const Tween& owned) { return !owned.IsActive(); });
    return tweens.emplace_back(std::move(tween));
}

void BaseComponent::ClearAllTween() {
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

// Adding a child twice keeps one entry, so Dispose reaches it once.
void BaseComponent::AddChildClass(BaseComponent* component) {
    if (!ListExtension::Contains(childClasses, component)) childClasses.push_back(component);
}

// Runs `step` on each clock update until it returns false. The clock is also in the timer list, so
// ClearAllTimerClock ends routines too, while StopAllRoutines leaves other timers alone.
TimerClock BaseComponent::StartRoutine(std::function<bool()> step) {
    return routines.emplace_back(GetTimerClock().OnUpdate([step = std::move(step)](const TimerClock& routine) {
        if (!step()) routine.Kill();
    }));
}

void BaseComponent::StopAllRoutines() {
    std::ranges::for_each(std::exchange(routines, {}), StopRoutine);
}

// Adapters are added only for the callbacks flagged in `overrides`; without its flag, a Tick is
// not called from here.
void BaseComponent::AddForwarders() {
    if (overrides.tick) AddComponent<TickAdapter>()->SetTick([this] { Tick(); });
    if (overrides.lateTick) AddComponent<LateTickAdapter>()->SetLateTick([this] { LateTick(); });
    if (overrides.fixedTick) AddComponent<FixedTickAdapter>()->SetFixedTick([this] { FixedTick(); });
    if (overrides.overlap) {
        AddComponent<OverlapAdapter>()
            ->SetOnOverlapBegin([this](Collider& other) { OnOverlapBegin(other); })
            .SetOnOverlapStay([this](Collider& other) { OnOverlapStay(other); })
            .SetOnOverlapEnd([this](Collider& other) { OnOverlapEnd(other); });
    }
    if (overrides.contact) {
        AddComponent<ContactAdapter>()
            ->SetOnContactBegin([this](const Contact& contact) { OnContactBegin(contact); })
            .SetOnContactStay([this](const Contact& contact) { OnContactStay(contact); })
            .SetOnContactEnd([this](const Contact& contact) { OnContactEnd(contact); });
    }
}

}  // namespace tavrelle
