#include "platform/tween/Tween.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <utf8.h>

#include "platform/engine/Engine.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Time.h"

namespace tavrelle {

struct Tween::State {
    void Advance(float seconds) {
        time += seconds * speed;
        if (time < delay) return;
        if (time - delay >= duration) return End(true);
        apply(Eased(ease, (time - delay) / duration));
    }

    void End(bool complete) {
        if (std::exchange(ended, true)) return;
        if (complete) {
            time = delay + duration;
            apply(1);
            Call(onComplete);
        }
        Call(onKill);
    }

    float duration = 0;
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    float speed = 1;
    float time = 0;
    bool ended = false;
    Action onComplete;
    Action onKill;
};

/// Owns the running tweens and advances them once a frame.
struct Tween::Runner {
    Runner() {
        Engine::Current().onUpdate.Add([this] { Tick(); });
    }

    void Tick() {
        for (const auto& tween : std::vector(running)) {
            if (!tween->ended && timeScale > 0) Log::Guarded([&] { Advance(*tween); });
        }
        std::erase_if(running, [](const auto& tween) { return tween->ended; });
    }

    void Advance(State& tween) const {
        try {
            tween.Advance(Time::Delta() * timeScale);
        } catch (const std::exception& error) {
            if (!safeMode) throw;
            Log::Warning(fmt::format("a tween failed and was killed: {}", error.what()));
            tween.End(false);
        }
    }

    std::vector<std::shared_ptr<State>> running;
    float timeScale = 1;
    bool safeMode = false;
};

Tween::Runner& Tween::GetRunner() {
    static RunLocal<Runner> runner;
    return *runner;
}

Tween Tween::Progress(float duration, std::function<void(float)> apply) {
    Tween tween;
    tween.state = GetRunner().running.emplace_back(std::make_shared<State>(State{duration, std::move(apply)}));
    return tween;
}

Tween Tween::Text(std::string from, std::string to, float duration, std::function<void(const std::string&)> apply) {
    const auto characters = [](const std::string& text) { return utf8::utf8to32(utf8::replace_invalid(text)); };
    return Progress(
        duration, [start = characters(from), end = characters(to), apply = std::move(apply)](float progress) {
            const auto passed = static_cast<std::size_t>(
                std::lround(std::clamp(progress, 0.F, 1.F) * static_cast<float>(std::max(start.size(), end.size()))));
            Call(apply, utf8::utf32to8(end.substr(0, passed) + start.substr(std::min(passed, start.size()))));
        });
}

float Tween::TimeScale() {
    return GetRunner().timeScale;
}
void Tween::SetTimeScale(float scale) {
    GetRunner().timeScale = scale;
}
void Tween::SetSafeMode(bool safe) {
    GetRunner().safeMode = safe;
}

template <class Field, class Value>
Tween Tween::With(Field State::*field, Value value) const {
    if (const auto live = state.lock()) (*live).*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&State::ease, ease);
}
Tween Tween::SetDelay(float seconds) const {
    return With(&State::delay, seconds);
}
Tween Tween::SetSpeed(float factor) const {
    return With(&State::speed, factor);
}
Tween Tween::OnComplete(Action action) const {
    return With(&State::onComplete, std::move(action));
}
Tween Tween::OnKill(Action action) const {
    return With(&State::onKill, std::move(action));
}

void Tween::Kill(bool complete) const {
    if (const auto live = state.lock()) live->End(complete);
}

bool Tween::IsActive() const {
    const auto live = state.lock();
    return live && !live->ended;
}

float Tween::Elapsed() const {
    const auto live = state.lock();
    return live ? std::max(live->time - live->delay, 0.F) : 0;
}

}  // namespace tavrelle
