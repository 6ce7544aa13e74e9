/*
 * Draws one layer of the scene around the camera node's position and turns pointer input into
 * events for nodes. Input arrives through the engine's unhandled-input signal, and `NodeAt` finds
 * the node beneath it. `OnInput` compares that node with the remembered `hovered` and `pressed`
 * ones to tell entering, dragging and clicking apart.
 */
#include "platform/engine/scene/Camera.h"

#include <cmath>
#include <utility>
#include <variant>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Collider.h"
#include "platform/engine/scene/Scene.h"

namespace tavrelle {

namespace {

void Send(const std::shared_ptr<Node>& node, PointerPhase phase, const PointerEvent& event) {
    if (node) node->Send(&Behaviour::OnPointer, phase, event);
}

}  // namespace

Vec3 Camera::Forward() const {
    const float turn = glm::radians(GetNode()->rotation.y);
    return {std::sin(turn), 0, std::cos(turn)};
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 way = point - GetNode()->WorldPosition(), right = glm::cross(Vec3(0, 1, 0), Forward());
    // The centre of the view is 0.5. With a view of 100x200, a point 25 to the right and 50 up
    // gives 0.75 on both axes.
    return Vec2(glm::dot(way, right), way.y) / viewSize + 0.5F;
}

void Camera::Render(Canvas& canvas) const {
    const Vec2 pixels(canvas.Size()), factor = pixels / viewSize;
    const Vec3 eye = GetNode()->WorldPosition();
    canvas.Fill({{}, pixels}, background, {});
    // The offset puts the eye at the middle of the canvas. Only y changes sign, because the
    // world's y points up and the canvas's down.
    const Placement placement{{pixels / 2.F - Vec2(eye.x, -eye.y) * factor, factor}, 1, factor.x};
    for (const auto& node : Scene::Root().Children()) {
        if (node->layer == layer) node->Draw(canvas, placement);
    }
}

void Camera::OnCreate() {
    // The signal holds only a weak pointer, so it does not keep the camera alive, and the callback
    // does nothing once the camera has gone.
    Engine::Current().onUnhandledInput.Add([weak = std::weak_ptr(SharedAs<Camera>())](const InputEvent& input) {
        if (const auto self = weak.lock(); self && self->IsActive()) self->OnInput(input);
    });
}

/// Nodes do not say when they move, so what a camera sees is drawn anew on every frame.
void Camera::Tick() {
    Engine::Current().GetWindow().exposed = true;
}

void Camera::OnInput(const InputEvent& input) {
    const auto* event = std::get_if<PointerEvent>(&input);
    if (!event) return;
    // `held` is read before the switch changes `pressed`, so the release still reaches the node
    // that was pressed.
    const auto under = NodeAt(event->position), held = pressed.lock();
    if (const auto left = std::exchange(hovered, under).lock(); left != under) {
        Send(left, PointerPhase::Exit, *event);
        Send(under, PointerPhase::Enter, *event);
    }
    switch (event->kind) {
        case PointerEvent::Kind::Down: pressed = under; return Send(under, PointerPhase::Down, *event);
        case PointerEvent::Kind::Move:
            Send(under, PointerPhase::Move, *event);
            // The first move with a node held begins the drag, and that same move is also its
            // first `Drag`.
            if (held && !std::exchange(dragging, true)) Send(held, PointerPhase::DragBegin, *event);
            return Send(held, PointerPhase::Drag, *event);
        case PointerEvent::Kind::Up:
            pressed.reset();
            Send(held, PointerPhase::Up, *event);
            // A release that ends a drag is no click. Otherwise a click needs the release to be
            // over the pressed node.
            if (std::exchange(dragging, false)) return Send(held, PointerPhase::DragEnd, *event);
            if (held == under) Send(held, PointerPhase::Click, *event);
    }
}

/// Of the nodes whose colliders are there, the nearest.
std::shared_ptr<Node> Camera::NodeAt(Vec2 pixel) const {
    const Vec2 share = pixel / Vec2(Engine::Current().GetWindow().GetCanvas().Size()) - 0.5F;
    // On a canvas of 400x800 with a view of 100x200, pixel (300, 200) is a share of (0.25, -0.25),
    // which lies 25 right of the eye and 50 above it.
    const Vec2 point = Vec2(GetNode()->WorldPosition()) + share * viewSize * Vec2(1, -1);
    Node* nearest = nullptr;
    for (const auto& collider : Scene::Active<Collider>()) {
        Node* node = collider->GetNode();
        if (collider->Covers(point) && (!nearest || node->WorldPosition().z < nearest->WorldPosition().z))
            nearest = node;
    }
    return nearest ? nearest->SharedAs<Node>() : nullptr;
}

}  // namespace tavrelle
