#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "platform/engine/run/Action.h"

namespace tavrelle {

class TimerClock;

/// A callback that receives its clock.
using TimerCallBack = std::function<void(TimerClock)>;

/// A handle to a clock of `TimerManager`. It does nothing once its clock has ended, or when it never had one.
/// A clock that runs out calls back in the order complete, end, kill.
class TimerClock {
public:
    /// A callback with or without the clock as its argument. When both kinds are set, only the first runs.
    using Callback = std::variant<Action, TimerCallBack>;

    TimerClock() = default;

    TimerClock Start(float newDuration) const;
    TimerClock ChangeDuration(float addDuration) const;
    TimerClock ChangeTime(float addTime) const;
    TimerClock SetTimeScale(float newTimeScale) const;
    /// An independent clock ignores the engine's time scale, though not `TimerManager::timeScale`.
    TimerClock SetUpdate(bool isIndependentUpdate) const;
    /// How many runs follow the first; negative for no end.
    TimerClock SetLoops(int times) const;
    /// 0 updates on every tick.
    TimerClock SetIntervalUpdate(float interval) const;
    TimerClock SetPause(bool isPause) const;

    TimerClock OnStart(Callback callback) const { return On(Moment::Start, std::move(callback)); }
    TimerClock OnUpdate(Callback callback) const { return On(Moment::Update, std::move(callback)); }
    TimerClock OnComplete(Callback callback) const { return On(Moment::Complete, std::move(callback)); }
    TimerClock OnEnd(Callback callback) const { return On(Moment::End, std::move(callback)); }
    TimerClock OnKill(Callback callback) const { return On(Moment::Kill, std::move(callback)); }

    /// With `complete`, the kill callback runs; otherwise none.
    void Kill(bool complete = false) const;
    /// Puts every setting and callback back to its default.
    void Reset() const;

    int id() const;
    bool isUsing() const;
    float leftTime() const;
    /// Halves go to the even neighbour.
    int leftTimeInt() const;
    float leftRadio() const;

    bool operator==(const TimerClock& other) const {
        return !state.owner_before(other.state) && !other.state.owner_before(state);
    }

private:
    friend class TimerManager;
    enum class Moment { Start, Update, Complete, End, Kill, Count };

    struct State {
        int id = 0;
        bool isUsing = true;
        int looptimes = 0;
        double duration = 0;
        double time = 0;
        float timeScale = 1;
        double intervalUpdate = 0;
        double intervalUpdateTime = 0;
        bool isStarted = false;
        bool isIndependentUpdate = false;
        bool isPause = false;
        std::array<std::pair<TimerCallBack, Action>, static_cast<std::size_t>(Moment::Count)> callbacks;
    };

    explicit TimerClock(std::weak_ptr<State> state) : state(std::move(state)) {}
    std::shared_ptr<State> Live() const;
    template <class Change>
    TimerClock With(Change change) const;
    TimerClock On(Moment moment, Callback callback) const;
    void Raise(Moment moment) const;
    void Tick(State& clock, float globalScale) const;

    std::weak_ptr<State> state;
};

}  // namespace tavrelle
