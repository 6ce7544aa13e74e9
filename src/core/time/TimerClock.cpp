/*
 * Runs a clock through handles that hold a weak pointer to its shared state. Setters go through
 * With, which changes the state if Live finds it in use and returns the handle for chaining. Tick
 * adds the frame's time and raises the callbacks stored for each moment. Kill clears isUsing, and
 * from then on the handles do nothing, even while the state is still in memory.
 */
#include "core/time/TimerClock.h"

#include <algorithm>
#include <cmath>

#include "core/data/Saturate.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/Time.h"

namespace tavrelle {

namespace {

/// Frame times add up inexactly: fifteen frames of 1/60 s must count as a quarter of a second.
constexpr double kTolerance = 1e-5;

}  // namespace

template <class Change>
TimerClock TimerClock::With(Change change) const {
    if (const auto clock = Live()) change(*clock);
    return *this;
}

TimerClock TimerClock::Start(float newDuration) const {
    // Sets the length and keeps the time already run: a clock at 3 s started with 5 has 2 s left.
    return With([=](State& clock) { clock.duration = newDuration; });
}

TimerClock TimerClock::ChangeDuration(float addDuration) const {
    return With([=](State& clock) { clock.duration = std::max(clock.duration + addDuration, 0.0); });
}

TimerClock TimerClock::ChangeTime(float addTime) const {
    return With([=](State& clock) { clock.time = std::max(clock.time + addTime, 0.0); });
}

TimerClock TimerClock::SetTimeScale(float newTimeScale) const {
    return With([=](State& clock) { clock.timeScale = std::max(newTimeScale, 0.F); });
}

TimerClock TimerClock::SetUpdate(bool isIndependentUpdate) const {
    return With([=](State& clock) { clock.isIndependentUpdate = isIndependentUpdate; });
}

TimerClock TimerClock::SetLoops(int times) const {
    return With([=](State& clock) { clock.looptimes = times; });
}

TimerClock TimerClock::SetIntervalUpdate(float interval) const {
    return With([=](State& clock) {
        clock.intervalUpdate = interval;
        // Time gathered towards the old interval is dropped, so the next update is a full new
        // interval away.
        clock.intervalUpdateTime = 0;
    });
}

TimerClock TimerClock::SetPause(bool isPause) const {
    return With([=](State& clock) { clock.isPause = isPause; });
}

void TimerClock::Kill(bool complete) const {
    const auto clock = Live();
    if (!clock) return;
    // The callbacks leave the state here, which lets go of what they captured before the clock is
    // swept out. With isUsing cleared before the call, a Kill from inside the callback finds no
    // live clock and cannot run it again.
    const auto [withClock, plain] = std::exchange(clock->callbacks, {})[static_cast<std::size_t>(Moment::Kill)];
    clock->isUsing = false;
    if (complete) withClock ? withClock(*this) : Call(plain);
}

void TimerClock::Reset() const {
    // The id survives. The duration falls back to 0, so the clock completes at its next tick
    // unless it is given a new length first.
    With([](State& clock) { clock = {.id = clock.id}; });
}

int TimerClock::id() const {
    return Live() ? Live()->id : 0;
}

bool TimerClock::isUsing() const {
    return Live() != nullptr;
}

float TimerClock::leftTime() const {
    const auto clock = Live();
    return clock ? static_cast<float>(std::max(clock->duration - clock->time, 0.0)) : 0;
}

int TimerClock::leftTimeInt() const {
    return Saturate(std::nearbyint(double{leftTime()}));
}

float TimerClock::leftRadio() const {
    const auto clock = Live();
    return clock && clock->duration > 0 ? leftTime() / static_cast<float>(clock->duration) : 0;
}

std::shared_ptr<TimerClock::State> TimerClock::Live() const {
    auto clock = state.lock();
    return clock && clock->isUsing ? clock : nullptr;
}

TimerClock TimerClock::On(Moment moment, Callback callback) const {
    return With([&](State& clock) {
        auto& slot = clock.callbacks[static_cast<std::size_t>(moment)];
        // A slot has one place for each kind of callback, picked by type, so setting one kind
        // leaves the other as it was.
        std::visit([&]<class Kind>(Kind& function) { std::get<Kind>(slot) = std::move(function); }, callback);
    });
}

void TimerClock::Raise(Moment moment) const {
    const auto clock = Live();
    if (!clock) return;
    const auto& [withClock, plain] = clock->callbacks[static_cast<std::size_t>(moment)];
    withClock ? Call(withClock, *this) : Call(plain);
}

void TimerClock::Tick(State& clock, float globalScale) const {
    if (!clock.isUsing || clock.isPause) return;
    const double step =
        (clock.isIndependentUpdate ? Time::UnscaledDelta() : Time::Delta()) * clock.timeScale * globalScale;
    clock.time += step;
    // Raised at the first tick that is not paused, after the time has moved on; Reset arms it
    // again.
    if (!std::exchange(clock.isStarted, true)) Raise(Moment::Start);

    clock.intervalUpdateTime += step;
    if (clock.intervalUpdateTime >= clock.intervalUpdate - kTolerance) {
        // Subtracting carries the overshoot on: an interval of 0.25 reached at 0.26 leaves 0.01.
        // However long the frame, a tick raises one update at most.
        clock.intervalUpdateTime -= clock.intervalUpdate;
        Raise(Moment::Update);
    }
    // A callback above may have killed the clock. The raises and the Kill below then do nothing,
    // as Live finds it unused.
    if (clock.time < clock.duration - kTolerance) return;

    // Shielded, or a clock whose completion throws would complete again on every frame.
    Log::Guarded([this] { Raise(Moment::Complete); });
    if (clock.looptimes != 0) {
        // With 2 loops the count goes to 1, then to 0, and the third run ends the clock. A
        // negative count is left alone.
        if (clock.looptimes > 0) --clock.looptimes;
        // The tolerance lets a run complete slightly early, at 0.249995 of 0.25 say, which would
        // leave a negative time.
        clock.time = std::max(clock.time - clock.duration, 0.0);
        return;
    }
    Log::Guarded([this] { Raise(Moment::End); });
    Kill(true);
}

}  // namespace tavrelle
