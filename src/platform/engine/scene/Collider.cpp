/*
 * Compares this collider's box with those of the other active colliders on every fixed tick and
 * reports what began, goes on or ended. Reports go to its own node alone; the other collider makes
 * its own. `touching` carries the contacts from one tick to the next.
 */
#include "platform/engine/scene/Collider.h"

#include <utility>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tavrelle {

bool Collider::Covers(Vec2 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - Vec2(GetNode()->WorldPosition())), Vec2(size) / 2.F));
}

void Collider::FixedTick() {
    std::vector<std::shared_ptr<Collider>> before;
    for (const auto& weak : std::exchange(touching, {})) {
        // Colliders that no longer exist drop out here without an `End`.
        if (auto other = weak.lock()) before.push_back(std::move(other));
    }
    for (const auto& other : Scene::Active<Collider>()) {
        if (other.get() == this || !Meets(*other)) continue;
        touching.push_back(other);
        // Erasing what is still touched leaves in `before` just the contacts that have ended.
        Report(std::erase(before, other) > 0 ? TouchPhase::Stay : TouchPhase::Begin, *other);
    }
    for (const auto& other : before) Report(TouchPhase::End, *other);
}

bool Collider::Meets(const Collider& other) const {
    if (!IsActive() || !other.IsActive()) return false;
    // Boxes 2 and 4 wide meet while their centres are at most 3 apart; this must hold on all three
    // axes.
    return glm::all(glm::lessThanEqual(glm::abs(GetNode()->WorldPosition() - other.GetNode()->WorldPosition()),
                                       (size + other.size) / 2.F));
}

void Collider::Report(TouchPhase phase, Collider& other) const {
    Node* own = GetNode();
    // An earlier report may have destroyed this collider and so cleared its node.
    if (!own) return;
    if (isTrigger || other.isTrigger) return own->Send(&Behaviour::OnOverlap, phase, other);
    // A contact can end because the other's node has gone; the point is then this node's own
    // position.
    const Node* otherNode = other.GetNode() ? other.GetNode() : own;
    own->Send(&Behaviour::OnContact, phase, Contact{&other, (own->WorldPosition() + otherNode->WorldPosition()) / 2.F});
}

}  // namespace tavrelle
