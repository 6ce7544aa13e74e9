/*
 * Keeps the child list of a composite widget and passes drawing, hit tests, size changes and
 * visibility changes down through it. The list stays sorted by sorting order: painting walks it
 * forwards and hit testing backwards, so what is drawn last is hit first. Children are held by
 * shared pointers and point back through `parent`, so adding, removing and destroying must change
 * both sides together.
 */
#include "platform/widgets/tree/Component.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/widgets/tree/Group.h"

namespace tavrelle {

namespace {

template <class T>
T* FindByName(const std::vector<std::unique_ptr<T>>& elements, std::string_view name) {
    const auto found = std::ranges::find(elements, name, &T::name);
    return found == elements.end() ? nullptr : found->get();
}

}  // namespace

Component::Component() {
    touchable = true;
}

// Others may still hold a child, whose `parent` must not point at a destroyed component.
Component::~Component() {
    for (const auto& child : children) child->parent = nullptr;
}

void Component::AddChild(std::shared_ptr<Widget> child) {
    if (child->parent) std::erase(child->parent->children, child);
    // Inserting behind the last equal order puts the child on top of its peers: among orders 0, 0,
    // 5 a new 0 goes to index 2. A present child must be erased first, or it would be listed
    // twice.
    children.insert(std::ranges::upper_bound(children, child->sortingOrder, {}, &Widget::sortingOrder), child);
    child->parent = this;
    Invalidate();
    child->SyncShown();
}

void Component::RemoveChild(Widget* child) {
    if (child->parent != this) return;
    // The list may hold the last reference, and the child is still used after the erasure.
    const auto kept = child->Shared();
    std::erase(children, kept);
    child->parent = nullptr;
    child->SyncShown();
}

void Component::RemoveChildren() {
    while (!children.empty()) RemoveChild(children.back().get());
}

std::vector<Widget*> Component::NamedChildren() const {
    std::vector<Widget*> named;
    for (const auto& child : children) {
        named.push_back(child.get());
        if (const auto* group = dynamic_cast<Group*>(child.get()))
            std::ranges::copy(group->NamedChildren(), std::back_inserter(named));
    }
    return named;
}

// Searches depth first in the order of `NamedChildren`, so a member of an early group wins over a
// later sibling of the same name. Only groups are entered, not other components.
Widget* Component::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        const Component* group = dynamic_cast<Group*>(child.get());
        if (Widget* member = group ? group->FindChild(childName) : nullptr) return member;
    }
    return nullptr;
}

Controller* Component::GetController(std::string_view controllerName) const {
    return FindByName(controllers, controllerName);
}

Transition* Component::GetTransition(std::string_view transitionName) const {
    return FindByName(transitions, transitionName);
}

Controller& Component::AddController(std::string controllerName, std::vector<std::string> pages) {
    return *controllers.emplace_back(std::make_unique<Controller>(std::move(controllerName), std::move(pages)));
}

Transition& Component::AddTransition(std::string transitionName) {
    return *transitions.emplace_back(std::make_unique<Transition>(std::move(transitionName), *this));
}

// The far corner of the present children, measured from the origin: one at (80, 20) of size (40,
// 60) reaches to (120, 80). Without any, the result is zero.
Vec2 Component::ContentSize() const {
    Vec2 end{};
    for (const auto& child : children) {
        if (child->IsPresent()) end = glm::max(end, child->position + child->size);
    }
    return end;
}

void Component::Dispose() {
    const auto self = Shared();
    Widget::Dispose();
    // Walks a copy, because `AddChild` reorders the list. Adding every child again in turn
    // restores the order among equals: a b c becomes b c a, then c a b, then a b c.
    for (const auto& child : std::vector(children)) {
        child->Dispose();
        // The tree stays whole, because view classes point into it.
        AddChild(child);
    }
}

bool Component::SetAttribute(std::string_view key, Attribute value) {
    if (key == "passThrough") {
        passThrough = value.Bool();
    } else if (key == "clip") {
        clips = value.Bool();
    } else if (key == "scroll") {
        scrollPane = std::make_unique<ScrollPane>(*this, value.Choice<ScrollAxes>());
        clips = true;
    } else if (key == "page") {
        // Reads pairs such as "state:on size:big". The controllers must exist by now, and the
        // choices before an unknown one stay applied when it throws.
        for (const Attribute& choice : value.Split(' ')) {
            const auto parts = choice.Split(':');
            Controller* controller = GetController(parts.front().Text());
            if (!controller) throw std::invalid_argument(fmt::format("no controller \"{}\"", parts.front().Text()));
            controller->SetSelectedIndex(controller->IndexOf(parts.back().Text()));
        }
    } else {
        return Widget::SetAttribute(key, value);
    }
    return true;
}

void Component::Paint(Canvas& canvas, const Placement& placement) {
    if (!clips) {
        for (const auto& child : children) child->Draw(canvas, placement);
        return;
    }
    const Rect outerClip = canvas.Clip();
    const Rect clip = outerClip.Intersection(placement.transform.Bounds({{}, Size()}));
    if (clip.IsEmpty()) return;
    canvas.SetClip(clip);
    Placement content = placement;
    // Scrolling by whole pixels keeps the parts of a cell from jittering against each other.
    content.transform.origin -= glm::round(ScrollOffset() * placement.transform.scale);
    for (const auto& child : children) child->Draw(canvas, content);
    // Takes the unscrolled placement, so the thumb does not move along with the content.
    if (scrollPane) scrollPane->PaintThumb(canvas, placement);
    canvas.SetClip(outerClip);
}

Widget* Component::HitTestLocal(Vec2 point) {
    Widget* self = Widget::HitTestLocal(point);
    // A clipping component hides what lies outside it, so nothing there may be hit; without
    // clipping, children that stick out can still be.
    if (clips && !self) return nullptr;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // Painting moves the content back by the offset, so the point moves forward: at offset
        // 200, a touch at 10 tests the content at 210.
        if (Widget* hit = (*child)->HitTest(point + ScrollOffset())) return hit;
    }
    return passThrough ? nullptr : self;
}

void Component::OnResized(Vec2 oldSize) {
    for (const auto& child : children) child->FollowParent(Size() - oldSize);
}

void Component::OnShownChanged() {
    for (const auto& transition : transitions) transition->OnOwnerShownChanged();
}

void Component::SyncShown() {
    if (wasShown == IsShown()) return;
    Widget::SyncShown();
    // A copy, so that the walk survives children being added or removed on the way.
    for (const auto& child : std::vector(children)) child->SyncShown();
}

}  // namespace tavrelle
