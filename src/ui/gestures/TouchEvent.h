#pragma once

#include <memory>
#include <vector>

#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Signal.h"
#include "platform/engine/window/Input.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// The gesture in progress.
enum class TouchModel { None, Slide, Zoom };

/// Turns a list into a surface that one finger pans and two fingers zoom; in the authoring environment the wheel
/// zooms too. The list's first child is where the touches are taken.
class TouchEvent {
public:
    TouchEvent() = default;
    TouchEvent(const TouchEvent&) = delete;
    ~TouchEvent();

    /// `s` scrolls, and has a child.
    void SetTarget(List* s);
    void SetEnabled(bool open);
    void SwitchScale(float offScale);
    void Reset();

    TouchModel model = TouchModel::None;
    /// Factors: of a finger's way to the content's, of the last step to the inertia, and of a pinch to the scale.
    float speed = 1, aSpeed = 0.2F, sSpeed = 0.001F;
    float sourceScale = 1, minScale = 1, maxScale = 1.5F;
    float scale = 1;
    bool inertia = true;

private:
    void Follow(Widget& surface, Signal<const PointerEvent&>& signal, void (TouchEvent::*handler)(const PointerEvent&));
    void OnBegin(const PointerEvent& touch);
    void OnMove(const PointerEvent& touch);
    void OnEnd(const PointerEvent& touch);
    void SwitchModel();
    void OnSlide();
    void OnZoom();
    void OnInertia();
    void StopInertia();
    void MouseScrollWheel();
    void SetXY(Vec2 position) const;
    void MoveBy(Vec2 way) const { SetXY(scroll->ScrollOffset() + way); }

    std::shared_ptr<List> scroll;
    /// The fingers that are down, oldest first.
    std::vector<PointerEvent> events;
    Vec2 curSlideXY{}, curInertiaXY{}, curZoomXY1{}, curZoomXY2{};
    float oldScale = 1;
    bool enabled = true;
    Tween inertiaTweener;
    std::vector<Action> disconnect;
};

}  // namespace tavrelle
