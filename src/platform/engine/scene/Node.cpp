/*
 * Keeps the tree of nodes, in which a parent owns its children by shared_ptr and a child points
 * back with a bare pointer. SetParent takes the node off its old parent's list, appends it to the
 * new one and lets SyncActivity tell the behaviours whether they are active now. A node is active
 * only when its chain of parents ends at the scene's root, so a detached tree stays inactive until
 * it is put there.
 */
#include "platform/engine/scene/Node.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/scene/Scene.h"

namespace tavrelle {

std::shared_ptr<Node> Node::Create(std::string name, Node* parent) {
    auto node = CreateDetached(std::move(name));
    node->SetParent(parent);
    return node;
}

std::shared_ptr<Node> Node::CreateDetached(std::string name) {
    auto node = std::make_shared<Node>();
    node->name = std::move(name);
    return node;
}

Node::~Node() {
    // Others may still hold a child or a behaviour, whose bare pointer would dangle after this.
    for (const auto& child : children) child->parent = nullptr;
    for (const auto& behaviour : behaviours) behaviour->node = nullptr;
}

Node* Node::Parent() const {
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

void Node::SetParent(Node* newParent) {
    const auto self = SharedAs<Node>();
    Unlink();
    parent = newParent ? newParent : &Scene::Root();
    parent->children.push_back(self);
    SyncActivity();
}

void Node::SetAsFirstSibling() {
    if (!parent) return;
    const auto place = std::ranges::find(parent->children, this, &std::shared_ptr<Node>::get);
    // Moves the node to the front and keeps the order of the rest: for C, [A, B, C] becomes [C, A,
    // B].
    std::rotate(parent->children.begin(), place, place + 1);
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto slash = path.find('/');
    for (const auto& child : children) {
        // Only the first child of that name is followed: for "a/b" with two children "a", a "b"
        // below the second is not found.
        if (child->name == path.substr(0, slash)) return child->Find(slash == path.npos ? "" : path.substr(slash + 1));
    }
    return nullptr;
}

bool Node::IsActive() const {
    return isSceneRoot || (activeSelf && !IsDestroyed() && parent && parent->IsActive());
}

void Node::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) SyncActivity();
}

void Node::Attach(std::shared_ptr<Behaviour> behaviour) {
    behaviour->node = this;
    behaviours.push_back(behaviour);
    behaviour->SetActive(IsActive());
}

Vec3 Node::WorldPosition() const {
    return parent ? parent->WorldPosition() + position * parent->scale : position;
}

void Node::Draw(Canvas& canvas, Placement placement) const {
    if (!activeSelf || layer == kStageLayer) return;
    // The node's y points up and the canvas's down, so both y and the turn change sign.
    placement.transform = placement.transform * Transform{{position.x, -position.y}, Vec2(scale), -rotation.z};
    for (const auto& behaviour : behaviours) behaviour->Draw(canvas, placement);
    for (const auto& child : children) child->Draw(canvas, placement);
}

bool Node::IsAnimating() const {
    return activeSelf && (std::ranges::any_of(behaviours, &Behaviour::IsAnimating) ||
                          std::ranges::any_of(children, &Node::IsAnimating));
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    const auto self = shared_from_this();
    // Marked before the rest, so that IsActive already says no and a second call from a hook
    // returns at once.
    Object::Destroy();
    for (const auto& behaviour : std::vector(behaviours)) behaviour->Destroy();
    // Walks a copy, as each child's Destroy takes it off the list through Unlink.
    for (const auto& child : std::vector(children)) child->Destroy();
    Unlink();
}

void Node::Discard() {
    const auto self = shared_from_this();
    for (const auto& behaviour : behaviours) behaviour->active = behaviour->created = false;
    Destroy();
}

std::shared_ptr<Object> Node::Instantiate() {
    auto copy = Copy();
    copy->SetParent(nullptr);
    return copy;
}

void Node::Forget(const Behaviour& behaviour) {
    std::erase_if(behaviours, [&](const auto& held) { return held.get() == &behaviour; });
}

void Node::Unlink() {
    if (!parent) return;
    // This may drop the last reference to the node, so SetParent and Destroy hold one of their own
    // first.
    std::erase_if(std::exchange(parent, nullptr)->children, [this](const auto& child) { return child.get() == this; });
}

void Node::SyncActivity() {
    // Asked anew for each behaviour: a hook may switch the node again.
    for (const auto& behaviour : std::vector(behaviours)) behaviour->SetActive(IsActive() && !behaviour->IsDestroyed());
    for (const auto& child : std::vector(children)) child->SyncActivity();
}

std::shared_ptr<Node> Node::Copy() const {
    auto copy = CreateDetached(name);
    std::tie(copy->tag, copy->position, copy->rotation, copy->scale, copy->activeSelf) =
        std::tie(tag, position, rotation, scale, activeSelf);
    for (const auto& behaviour : behaviours) {
        // The copy has no parent yet, so its behaviours are attached inactive; a behaviour whose
        // Copy gives null is left out.
        if (auto copied = behaviour->Copy()) copy->Attach(std::move(copied));
    }
    for (const auto& child : children) child->Copy()->SetParent(copy.get());
    return copy;
}

}  // namespace tavrelle
