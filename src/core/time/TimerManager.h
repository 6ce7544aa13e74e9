#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/adapters/NodeSingleton.h"
#include "core/time/TimerClock.h"
#include "platform/engine/run/Action.h"

namespace tavrelle {

/// Hands out the clocks that all lasting behaviour is made of, and advances them once a frame.
class TimerManager final : public NodeSingleton<TimerManager> {
public:
    static constexpr float kEndless = 2147483648.F;

    static TimerClock Get(float duration = kEndless);
    /// Never calls back from inside this call, not even for a delay of 0.
    static TimerClock Delay(float delay, Action onComplete, bool isIndependentUpdate = false);
    static void Kill(const TimerClock& clock, bool complete = false) { clock.Kill(complete); }
    /// Returns how many clocks were in use.
    static int KillAll(bool complete = false);
    /// Ended clocks are counted until the next tick has swept them out.
    static std::size_t ListedCount() { return Instance().usingTimers.size(); }

    /// A factor on every clock, scaled or not.
    static float& timeScale() { return Instance().globalScale; }
    static bool& isPlaying() { return Instance().playing; }

private:
    void Tick() override;

    std::vector<std::shared_ptr<TimerClock::State>> usingTimers;
    int id = 1;
    float globalScale = 1;
    bool playing = true;
};

}  // namespace tavrelle
