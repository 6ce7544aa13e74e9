#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/run/Action.h"
#include "platform/tween/Ease.h"

namespace tavrelle {

/// A handle to a value that moves over time. It does nothing once its tween has ended, or when it never had one.
/// A tween starts on the next frame, with quadratic ease-out, on scaled time.
class Tween {
public:
    /// Calls `apply` each frame with the eased progress from 0 to 1.
    static Tween Progress(float duration, std::function<void(float)> apply);

    /// Moves a number or a vector.
    template <class T>
    static Tween To(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> apply) {
        return Progress(duration, [=](float progress) { Call(apply, Between(from, to, progress)); });
    }
    /// Writes `to` over `from`, character by character.
    static Tween Text(std::string from, std::string to, float duration, std::function<void(const std::string&)> apply);

    /// A factor on every tween's speed.
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// In safe mode a tween whose callback throws is killed, with a warning; otherwise it is logged as an error and
    /// goes on.
    static void SetSafeMode(bool safe);

    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetSpeed(float factor) const;
    Tween OnComplete(Action action) const;
    /// Runs when the tween ends, completed or not.
    Tween OnKill(Action action) const;
    /// With `complete`, the tween first jumps to its end and completes.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    /// Seconds since the delay ended.
    float Elapsed() const;
    bool operator==(const Tween& other) const {
        return !state.owner_before(other.state) && !other.state.owner_before(state);
    }

private:
    struct State;
    struct Runner;

    template <class T>
    static T Between(T from, T to, float progress) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(
                std::llround(std::lerp(static_cast<double>(from), static_cast<double>(to), double{progress})));
        } else {
            return from * (1 - progress) + to * progress;
        }
    }
    template <class Field, class Value>
    Tween With(Field State::*field, Value value) const;
    static Runner& GetRunner();

    std::weak_ptr<State> state;
};

}  // namespace tavrelle
