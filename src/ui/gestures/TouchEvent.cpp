/*
 * Pans and zooms a scrolling list from the touches on its first child. Begin, move and end events
 * maintain the list of fingers, whose count picks the gesture; a move then pans or scales, and
 * lifting a panning finger may start a fading glide. Pans, glides and the shift after a zoom pass
 * through `SetXY`, which rounds the offset. `SetTarget` must come before any scaling or reset,
 * since these use the list it stores.
 */
#include "ui/gestures/TouchEvent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/application/EditorExtension.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

namespace {

constexpr float kInertiaSeconds = 1;
constexpr float kScalePerNotch = 0.2F;

// Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
Vec2 RoundedToEven(Vec2 value) {
    return {std::nearbyint(value.x), std::nearbyint(value.y)};
}

}  // namespace

TouchEvent::~TouchEvent() {
    // The glide and the signal handlers capture `this`, so both must stop before the object goes.
    StopInertia();
    for (const Action& step : disconnect) step();
}

void TouchEvent::SetTarget(List* s) {
    if (!s->GetScrollPane() || s->Children().empty())
        throw std::invalid_argument("gestures need a list that scrolls and has a child");
    scroll = s->Shared<List>();
    // Otherwise the pane could answer the same touches by itself and scroll alongside the
    // gestures.
    scroll->GetScrollPane()->takesInput = false;
    Widget& surface = *scroll->Children().front();
    Follow(surface, surface.onTouchBegin, &TouchEvent::OnBegin);
    Follow(surface, surface.onTouchMove, &TouchEvent::OnMove);
    Follow(surface, surface.onTouchEnd, &TouchEvent::OnEnd);
    events.clear();
    SwitchModel();
    MouseScrollWheel();
}

// Disabling forgets the fingers that are down. One still held when gestures are enabled again is
// ignored until it begins a new touch.
void TouchEvent::SetEnabled(bool open) {
    enabled = open;
    if (open) return;
    StopInertia();
    events.clear();
    SwitchModel();
}

void TouchEvent::SwitchScale(float offScale) {
    scale = std::clamp(scale + offScale, minScale, maxScale);
    if (scale == oldScale) return;
    // Steps of a hundredth.
    oldScale = scale = std::nearbyint(scale * 100) / 100;
    const Vec2 before = scroll->Size();
    scroll->SetSize(RoundedToEven(Stage::Root().Size() / scale));
    scroll->SetScale(scale);
    // Keeps the middle of the view in place. On a stage 1000 wide, going from scale 1 to 1.2
    // shrinks the list to 833 units, so the content moves by (1000 - 833) / 2 = 83.5 on that axis.
    MoveBy((before - scroll->Size()) / 2.F);
}

void TouchEvent::Reset() {
    if (scale == sourceScale) return;
    oldScale = scale = sourceScale;
    scroll->SetSize(Stage::Root().Size());
    scroll->SetScale(sourceScale);
}

void TouchEvent::Follow(Widget& surface, Signal<const PointerEvent&>& signal,
                        void (TouchEvent::*handler)(const PointerEvent&)) {
    const auto connection = signal.Add([this, handler](const PointerEvent& touch) {
        if (enabled) (this->*handler)(touch);
    });
    // The signal belongs to the surface, so the surface is kept alive until the handler has been
    // removed.
    disconnect.emplace_back([keptAlive = surface.Shared(), &signal, connection] { signal.Remove(connection); });
}

void TouchEvent::OnBegin(const PointerEvent& touch) {
    StopInertia();
    events.push_back(touch);
    SwitchModel();
}

void TouchEvent::OnMove(const PointerEvent& touch) {
    // The finger keeps its place in the list, so the order by age holds; an unknown id changes
    // nothing.
    std::ranges::replace(events, touch.id, touch, &PointerEvent::id);
    if (model == TouchModel::Slide) OnSlide();
    if (model == TouchModel::Zoom) OnZoom();
}

void TouchEvent::OnEnd(const PointerEvent& touch) {
    // Must run before the finger is erased, while `model` still tells whether it was the only one.
    // Lifting one of two fingers therefore starts no glide.
    if (inertia && model == TouchModel::Slide) OnInertia();
    std::erase_if(events, [&](const PointerEvent& event) { return event.id == touch.id; });
    SwitchModel();
}

// Three or more fingers give `None`, as does an empty list, which must not reach `front()`. Taking
// new starting points here keeps the content from jumping when a pinch becomes a pan.
void TouchEvent::SwitchModel() {
    model = events.size() == 1 ? TouchModel::Slide : events.size() == 2 ? TouchModel::Zoom : TouchModel::None;
    if (model == TouchModel::None) return;
    curSlideXY = curZoomXY1 = events.front().position;
    curZoomXY2 = events.back().position;
}

void TouchEvent::OnSlide() {
    // Old minus new position: a finger going from x 100 to 90 gives 10, so the offset grows as the
    // content follows the finger left.
    curInertiaXY = std::exchange(curSlideXY, events.front().position) - events.front().position;
    MoveBy(curInertiaXY * speed);
}

void TouchEvent::OnZoom() {
    const float before = glm::distance(curZoomXY1, curZoomXY2);
    // Called for its refresh of the two points; the count is still two, so the gesture stays
    // `Zoom`. With the default factor, a distance growing from 200 to 300 adds 0.1 to the scale.
    SwitchModel();
    SwitchScale((glm::distance(curZoomXY1, curZoomXY2) - before) * sSpeed);
}

void TouchEvent::OnInertia() {
    // A zero last step means the finger never moved, so nothing glides. By default a last step of
    // 10 begins at about 2 per update and fades to none.
    if (curInertiaXY != Vec2())
        inertiaTweener =
            Tween::To(1.F, 0.F, kInertiaSeconds, [this](float share) { MoveBy(curInertiaXY * share * aSpeed); });
}

void TouchEvent::StopInertia() {
    // Clearing the step keeps a tap without movement from reviving the previous glide.
    curInertiaXY = {};
    inertiaTweener.Kill();
}

void TouchEvent::MouseScrollWheel() {
    if (!EditorExtension::isEditor()) return;
    const auto connection =
        Stage::Root().onWheel.Add([this](const WheelEvent& wheel) { SwitchScale(wheel.notches * kScalePerNotch); });
    disconnect.emplace_back([stage = Stage::Root().Shared<Stage>(), connection] { stage->onWheel.Remove(connection); });
}

void TouchEvent::SetXY(Vec2 position) const {
    scroll->GetScrollPane()->SetPosition(RoundedToEven(position));
}

}  // namespace tavrelle
