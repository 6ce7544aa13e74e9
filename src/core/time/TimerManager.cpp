/*
 * Owns the states of the clocks and gives out handles that do not keep them alive. Get appends a
 * state to the list; Tick advances the listed clocks and afterwards sweeps out those no longer in
 * use.
 */
#include "core/time/TimerManager.h"

#include <utility>

#include "platform/engine/run/Log.h"

namespace tavrelle {

TimerClock TimerManager::Get(float duration) {
    TimerManager& self = Instance();
    const auto clock = std::make_shared<TimerClock::State>();
    clock->id = ++self.id;
    clock->duration = duration;
    self.usingTimers.push_back(clock);
    return TimerClock(clock);
}

TimerClock TimerManager::Delay(float delay, Action onComplete, bool isIndependentUpdate) {
    return Get(delay).OnComplete(std::move(onComplete)).SetUpdate(isIndependentUpdate);
}

int TimerManager::KillAll(bool complete) {
    int killed = 0;
    // Walks a copy, since a kill callback may take a new clock and grow the list; such a clock is
    // not killed.
    for (const auto& clock : std::vector(Instance().usingTimers)) {
        killed += clock->isUsing;
        TimerClock(clock).Kill(complete);
    }
    return killed;
}

void TimerManager::Tick() {
    if (!playing) return;
    // Clocks that callbacks take are appended, and wait for the next tick.
    for (std::size_t i = 0, count = usingTimers.size(); i < count; ++i) {
        // Reached by index, because a callback that takes a clock can move the vector's storage.
        Log::Guarded([&] { TimerClock(usingTimers[i]).Tick(*usingTimers[i], globalScale); });
    }
    std::erase_if(usingTimers, [](const auto& clock) { return !clock->isUsing; });
}

}  // namespace tavrelle
