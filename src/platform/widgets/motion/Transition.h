#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Action.h"
#include "platform/tween/Ease.h"
#include "platform/widgets/tree/Element.h"

namespace tavrelle {

class Component;
class Widget;

/// What a step of a transition changes. `Shake` takes its amplitude from `from`.
enum class Property { Shift, Xy, Scale, Alpha, Rotation, Visible, Shake };
BOOST_DESCRIBE_ENUM(Property, Shift, Xy, Scale, Alpha, Rotation, Visible, Shake)

/// A designed animation of a component. It runs on frame time, whatever the clocks and the tweens do.
class Transition final : public Element {
public:
    /// One property of one widget over a stretch of time; without a target, just a labelled moment.
    struct Step {
        Widget* target = nullptr;
        Property property = Property::Alpha;
        float start = 0;
        float duration = 0;
        Vec2 from{}, to{};
        Ease ease = Ease::OutQuad;
        std::string label;
        Action hook;
        bool reached = false;
        bool finished = false;
    };
    static constexpr int kForever = -1;

    Transition(std::string transitionName, Component& owner);
    void AddStep(Step step);

    /// Plays from the start, after `delay` seconds.
    void Play(Action onComplete = {}, float delay = 0);
    /// Ends a playing transition in its end state, without completing it.
    void Stop();
    bool IsPlaying() const { return playing; }
    void SetTimeScale(float factor) { timeScale = factor; }
    float TotalDuration() const;

    std::optional<float> LabelTime(std::string_view label) const;
    void SetHook(std::string_view label, const Action& hook);
    void ClearHooks();
    /// Sets the first value of the steps with that label.
    void SetValue(std::string_view label, float value);

    /// Plays whenever the owner comes to be shown.
    bool autoPlay = false;
    int times = 1;

private:
    friend class Component;
    void OnOwnerShownChanged();
    bool Advance(float seconds);
    void Rewind();
    void Apply(const Step& step, float progress) const;

    Component& owner;
    std::vector<Step> steps;
    Action onComplete;
    float time = 0;
    float timeScale = 1;
    int timesLeft = 0;
    bool playing = false;
    bool animated = false;
};

}  // namespace tavrelle
