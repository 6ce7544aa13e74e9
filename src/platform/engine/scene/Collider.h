#pragma once

#include <memory>
#include <vector>

#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/scene/Behaviour.h"

namespace tavrelle {

class Collider;

/// Where two solid colliders meet.
struct Contact {
    Collider* other = nullptr;
    Vec3 point{};
};

/// An upright box around a node. The node's behaviours hear when it meets another: as an overlap when either is a
/// trigger, else as a contact. Nothing is pushed apart.
class Collider final : public Behaviour {
public:
    explicit Collider(Vec3 size = Vec3(1), bool isTrigger = false) : size(size), isTrigger(isTrigger) {}

    /// Whether the box holds that point, seen along the z axis.
    bool Covers(Vec2 point) const;
    std::shared_ptr<Behaviour> Copy() const override { return std::make_shared<Collider>(size, isTrigger); }

    Vec3 size;
    bool isTrigger;

private:
    void FixedTick() override;
    void OnDeactivate() override { touching.clear(); }
    bool Meets(const Collider& other) const;
    void Report(TouchPhase phase, Collider& other) const;

    std::vector<std::weak_ptr<Collider>> touching;
};

}  // namespace tavrelle
