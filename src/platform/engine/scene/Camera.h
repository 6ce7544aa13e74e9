#pragma once

#include <memory>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/window/Input.h"

namespace tavrelle {

/// A parallel view of the scene's nodes of one layer, drawn beneath the stage. Touches that the stage leaves go
/// through it to the nodes whose colliders they hit.
class Camera final : public Behaviour {
public:
    /// The z axis, turned by the node's rotation about y.
    Vec3 Forward() const;
    /// From 0 to 1 across the view and up it.
    Vec2 WorldToViewport(Vec3 point) const;
    /// Fills the canvas, over whatever is there.
    void Render(Canvas& canvas) const;

    /// The world units that the view spans.
    Vec2 viewSize{100, 200};
    Color background;
    int layer = 0;

private:
    void OnCreate() override;
    void Tick() override;
    void OnInput(const InputEvent& input);
    std::shared_ptr<Node> NodeAt(Vec2 pixel) const;

    std::weak_ptr<Node> hovered;
    std::weak_ptr<Node> pressed;
    bool dragging = false;
};

}  // namespace tavrelle
