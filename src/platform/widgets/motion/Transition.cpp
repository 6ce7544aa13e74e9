/*
 * Plays timed steps that blend widget properties between two values. Play rewinds the steps and
 * has the stage call Advance, which applies those that have begun, calls their hooks, and repeats
 * or completes the whole. Advance and Rewind depend on the steps being sorted by start. Hooks and
 * the completion may stop or replay the transition, so `playing` is read again after them.
 */
#include "platform/widgets/motion/Transition.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

namespace {

/// A jolt that dies away. Two unrelated frequencies look like chance without using any.
Vec2 Jolt(float amplitude, float progress) {
    constexpr float kAcross = 31, kDown = 47;
    // The shift is zero at both ends: the sines vanish at progress 0, the last factor at 1.
    return Vec2(std::sin(progress * kAcross), std::sin(progress * kDown)) * amplitude * (1 - progress);
}

}  // namespace

Transition::Transition(std::string transitionName, Component& owner) : owner(owner) {
    name = std::move(transitionName);
}

void Transition::AddStep(Step step) {
    // Among equal starts the step added last comes last, so Advance lets it decide a shared
    // property.
    steps.insert(std::ranges::upper_bound(steps, step.start, {}, &Step::start), std::move(step));
}

void Transition::Play(Action completion, float delay) {
    onComplete = std::move(completion);
    // A delay of 0.5 starts the time at -0.5, while Rewind already shows the starting values.
    time = -delay;
    timesLeft = times;
    playing = true;
    Rewind();
    if (!std::exchange(animated, true))
        Stage::Animate(owner, [this](float seconds) { return animated = Advance(seconds); });
}

void Transition::Stop() {
    if (!std::exchange(playing, false)) return;
    onComplete = {};
    // In order of start, so the latest step of each property decides; hooks are not called.
    for (const Step& step : steps) Apply(step, 1);
}

float Transition::TotalDuration() const {
    float end = 0;
    for (const Step& step : steps) end = std::max(end, step.start + step.duration);
    return end;
}

std::optional<float> Transition::LabelTime(std::string_view label) const {
    const auto found = std::ranges::find(steps, label, &Step::label);
    return found == steps.end() ? std::nullopt : std::optional(found->start);
}

void Transition::SetHook(std::string_view label, const Action& hook) {
    for (Step& step : steps) {
        if (step.label == label) step.hook = hook;
    }
}

void Transition::ClearHooks() {
    for (Step& step : steps) step.hook = {};
}

void Transition::SetValue(std::string_view label, float value) {
    for (Step& step : steps) {
        if (step.label == label) step.from = Vec2(value);
    }
}

void Transition::OnOwnerShownChanged() {
    if (!owner.IsShown()) {
        Stop();
    } else if (autoPlay) {
        Play();
    }
}

bool Transition::Advance(float seconds) {
    time += seconds * timeScale;
    for (Step& step : steps) {
        if (!playing || time < step.start) break;
        if (step.finished) continue;
        // A step of duration 0 finishes as soon as it begins, so the division below never meets
        // that zero.
        step.finished = time >= step.start + step.duration;
        Apply(step, step.finished ? 1 : (time - step.start) / step.duration);
        if (!std::exchange(step.reached, true)) Call(step.hook);
    }
    if (!playing || time < TotalDuration()) return playing;
    // With `times` 2 the count drops to 1 and the steps repeat, then to 0 and they end.
    if (timesLeft == kForever || --timesLeft > 0) {
        // Carries the overshoot into the next round: 2.05 of a total of 2 goes on at 0.05.
        time = std::max(time - TotalDuration(), 0.F);
        Rewind();
    } else {
        playing = false;
        // Emptied before the call, so that the completion may itself call Play with a new one; the
        // return value then keeps the animation running.
        Call(std::exchange(onComplete, {}));
    }
    return playing;
}

void Transition::Rewind() {
    // Backwards, so that each property is left at the start of its first step, however late that begins.
    for (Step& step : steps | std::views::reverse) {
        step.reached = step.finished = false;
        // Visibility has no start value: Apply sets its final state at any progress, so a later
        // Visible step must wait for its time.
        if (step.property != Property::Visible || step.start == 0) Apply(step, 0);
    }
}

void Transition::Apply(const Step& step, float progress) const {
    if (!step.target) return;
    const Vec2 value = glm::mix(step.from, step.to, Eased(step.ease, progress));
    switch (step.property) {
        case Property::Shift: return step.target->SetShift(value);
        case Property::Xy: return step.target->SetPosition(value);
        case Property::Scale: return step.target->SetScale(value);
        case Property::Alpha: return step.target->SetAlpha(value.x);
        case Property::Rotation: return step.target->SetRotation(value.x);
        case Property::Visible: return step.target->SetVisible(step.to.x != 0);
        case Property::Shake: return step.target->SetShift(Jolt(step.from.x, progress));
    }
}

}  // namespace tavrelle
