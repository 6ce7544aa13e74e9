/*
 * Moves a component's view over its content by finger, inertia, wheel or animated travel. `motion`
 * says what Advance does in each frame; Begin sets it and Rest clears it. Changes of position pass
 * through MoveTo, which clamps them and tells the owner. After a drag, EndDrag lets the view glide
 * on at the speed that Advance measured.
 */
#include "platform/widgets/lists/ScrollPane.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/graphics/Color.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

namespace {

/// Rates of exponential decay, per second.
constexpr float kFriction = 3.5F;
constexpr float kTravelRate = 16;
constexpr float kVelocitySmoothing = 25;

constexpr float kRestingSpeed = 30;
constexpr float kWheelStep = 180;
constexpr float kThumbWidth = 6;
constexpr float kShortestThumb = 60;
constexpr Color kThumbColor = Color::Rgb(0xFFFFFF, 50);

}  // namespace

ScrollPane::ScrollPane(Component& owner, ScrollAxes axes)
    : owner(owner), axes(axes != ScrollAxes::Vertical, axes != ScrollAxes::Horizontal) {}

void ScrollPane::SetPosition(Vec2 target, bool animate) {
    goal = glm::clamp(target, Vec2(), Range());
    if (animate && goal != position) return Begin(Motion::Travel);
    // Moving before resting lets an interrupted motion raise onScroll for this last step, then
    // onScrollEnd.
    MoveTo(goal);
    Rest();
}

void ScrollPane::Reveal(const Rect& rect, bool animate) {
    // With position 0 and a view 300 high, a part from 400 to 500 scrolls to 200. A part larger
    // than the view shows its start, because the min is applied last.
    SetPosition(glm::min(glm::max(position, rect.End() - owner.Size()), rect.position), animate);
}

Vec2 ScrollPane::Range() const {
    return glm::max(owner.ContentSize() - owner.Size(), 0.F) * axes;
}

void ScrollPane::Hold() {
    Rest();
}

bool ScrollPane::BeginDrag(Vec2 start, Vec2 way) {
    const int axis = std::abs(way.y) >= std::abs(way.x) ? 1 : 0;
    if (Range()[axis] <= 0) return false;
    // From position 100 a finger at 40 holds content point 140; when it moves to 10, Drag scrolls
    // to 130.
    goal = position + start;
    lastFramePosition = position;
    velocity = {};
    Begin(Motion::Drag);
    return true;
}

void ScrollPane::Drag(Vec2 finger) {
    if (motion == Motion::Drag) MoveTo(goal - finger);
}

void ScrollPane::EndDrag() {
    if (motion == Motion::Drag) motion = Motion::Glide;
}

bool ScrollPane::Wheel(float notches) {
    if (Range() == Vec2()) return false;
    const Vec2 direction = Range().y > 0 ? Vec2(0, 1) : Vec2(1, 0);
    // During a travel the step counts from the goal, so quick notches add up: from 500 one aims at
    // 320, the next at 140.
    SetPosition((motion == Motion::Travel ? goal : position) - direction * notches * kWheelStep, true);
    return true;
}

void ScrollPane::PaintThumb(Canvas& canvas, const Placement& placement) const {
    const float range = Range().y, height = owner.Height();
    if (range < 1) return;
    // A view 400 high with range 1200 gets a thumb of 160000 / 1600 = 100.
    const float length = std::max(height * height / (height + range), kShortestThumb);
    canvas.Fill({{owner.Width() - kThumbWidth, (height - length) * position.y / range}, {kThumbWidth, length}},
                kThumbColor, placement);
}

void ScrollPane::Begin(Motion newMotion) {
    motion = newMotion;
    if (!std::exchange(animated, true))
        Stage::Animate(owner, [this](float seconds) { return animated = Advance(seconds); });
    onScroll();
}

void ScrollPane::Rest() {
    if (std::exchange(motion, Motion::None) != Motion::None) onScrollEnd();
}

bool ScrollPane::Advance(float seconds) {
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (motion == Motion::Drag && seconds > 0) {
        // The longer the frame, the more the new speed counts: after 0.04 s the old one keeps
        // exp(-1), about 37 percent.
        velocity = glm::mix((position - std::exchange(lastFramePosition, position)) / seconds, velocity,
                            decay(kVelocitySmoothing));
    } else if (motion == Motion::Glide) {
        const Vec2 before = position;
        MoveTo(position + velocity * seconds);
        velocity *= decay(kFriction);
        if (position == before || glm::length(velocity) < kRestingSpeed) Rest();
    } else if (motion == Motion::Travel) {
        // Content may shrink on the way, and a goal out of reach would never let the travel end.
        goal = glm::min(goal, Range());
        const bool arrives = glm::distance(position, goal) < 1;
        MoveTo(arrives ? goal : glm::mix(goal, position, decay(kTravelRate)));
        if (arrives) Rest();
    }
    // Read after Rest, since a listener of onScrollEnd may have begun a new motion, which relies
    // on this animation going on.
    return motion != Motion::None;
}

void ScrollPane::MoveTo(Vec2 target) {
    target = glm::clamp(target, Vec2(), Range());
    if (std::exchange(position, target) == target) return;
    // The owner goes first, so that a virtual list has its cells before onScroll is heard.
    owner.OnScrolled();
    if (motion != Motion::None) onScroll();
}

}  // namespace tavrelle
