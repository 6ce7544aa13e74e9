/*
 * Keeps a widget's geometry, visibility and engine node in step, and maps points between a widget,
 * its parent and the root. A changed value asks for a redraw, while changes to visibility go
 * through SyncShown, which compares the cached wasShown with a fresh IsShown. Draw and HitTest
 * share ToParent, one applying it and the other undoing it, so touches land where the widget is
 * drawn.
 */
#include "platform/widgets/tree/Widget.h"

#include <utility>

#include "platform/engine/scene/Node.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

Widget::~Widget() {
    if (node) node->Discard();
}

void Widget::SetSize(Vec2 value) {
    if (value == size) return;
    // OnResized receives the old size while the member already holds the new one, so an override
    // can work out the growth. Listeners are told last.
    OnResized(std::exchange(size, value));
    Invalidate();
    onSizeChanged();
}

void Widget::SetVisible(bool value) {
    if (std::exchange(visible, value) != value) SyncShown();
}

void Widget::SetOnPage(bool value) {
    if (std::exchange(onPage, value) != value) SyncShown();
}

bool Widget::IsShown() const {
    // The walk up ends with true only at the root, so a widget in a detached tree is not shown.
    return IsPresent() && (isRoot || (parent && parent->IsShown()));
}

void Widget::SetSortingOrder(int order) {
    // Without a parent the order is only stored. With one, a changed order hands the widget to
    // AddChild again.
    if (std::exchange(sortingOrder, order) != order && parent) parent->AddChild(Shared());
}

void Widget::RemoveFromParent() {
    if (parent) parent->RemoveChild(this);
}

Tween Widget::TweenMove(Vec2 to, float seconds) {
    return TweenProperty(position, to, seconds, &Widget::SetPosition);
}
Tween Widget::TweenRotate(float degrees, float seconds) {
    return TweenProperty(rotation, degrees, seconds, &Widget::SetRotation);
}
Tween Widget::TweenFade(float to, float seconds) {
    return TweenProperty(alpha, to, seconds, &Widget::SetAlpha);
}
Tween Widget::TweenScale(Vec2 to, float seconds) {
    // SetScale is overloaded for Vec2 and float, so the template arguments are spelled out to pick
    // the Vec2 one.
    return TweenProperty<Vec2, Widget>(scale, to, seconds, &Widget::SetScale);
}

Node& Widget::GetNode() {
    if (!node) {
        node = Node::Create(name);
        node->persistent = true;
        node->layer = Node::kStageLayer;
        // SyncShown only updates a node that exists, so a node made late must take its starting
        // state here.
        node->SetActive(IsShown());
    }
    return *node;
}

void Widget::SetHome(Node& home) {
    GetNode().SetParent(&home);
}

void Widget::Dispose() {
    // The parent may hold the last shared_ptr. This copy keeps the widget alive until its node is
    // destroyed.
    const auto self = Shared();
    RemoveFromParent();
    // The member is cleared first, so the destructor does not discard the same node again.
    if (node) std::exchange(node, nullptr)->Destroy();
}

bool Widget::SetAttribute(std::string_view key, Attribute value) {
    if (key == "rect") {
        const Rect rect = value.Rectangle();
        SetPosition(rect.position);
        SetSize(rect.size);
    } else if (key == "name") {
        name = value.Text();
    } else if (key == "xy") {
        SetPosition(value.Point());
    } else if (key == "size") {
        SetSize(value.Point());
    } else if (key == "anchor") {
        const auto axes = value.Split();
        // The first part sets the x axis and the last the y axis; a single part serves both.
        anchors = {axes.front().Choice<Anchor>(), axes.back().Choice<Anchor>()};
    } else if (key == "alpha") {
        SetAlpha(value.Float());
    } else if (key == "scale") {
        SetScale(value.Point());
    } else if (key == "rotation") {
        SetRotation(value.Float());
    } else if (key == "detail") {
        Change(detail, value.Float());
    } else if (key == "pivot") {
        Change(pivot, value.Point());
    } else if (key == "visible") {
        SetVisible(value.Bool());
    } else if (key == "touchable") {
        SetTouchable(value.Bool());
    } else if (key == "order") {
        SetSortingOrder(value.Int());
    } else {
        return false;
    }
    return true;
}

void Widget::Draw(Canvas& canvas, const Placement& parentPlacement) {
    // HitTest makes the same checks on presence and scale, but not on alpha: a fully faded widget
    // still takes touches if it is touchable.
    if (!IsPresent() || alpha <= 0 || scale.x <= 0 || scale.y <= 0) return;
    Paint(canvas,
          {parentPlacement.transform * ToParent(), parentPlacement.alpha * alpha, parentPlacement.density * detail});
}

Widget* Widget::HitTest(Vec2 point) {
    if (!IsPresent() || !touchable || scale.x <= 0 || scale.y <= 0) return nullptr;
    return HitTestLocal(ToParent().Undo(point));
}

void Widget::Invalidate() const {
    if (wasShown) Stage::Invalidate();
}

Widget* Widget::HitTestLocal(Vec2 point) {
    return Rect{{}, size}.Contains(point) ? this : nullptr;
}

void Widget::SyncShown() {
    // Showing a child of a hidden parent ends here, since nothing becomes visible. Otherwise
    // wasShown already has the new state when the hook runs.
    if (std::exchange(wasShown, IsShown()) == IsShown()) return;
    Stage::Invalidate();
    OnShownChanged();
    if (node) node->SetActive(wasShown);
}

Transform Widget::ToParent() const {
    const Vec2 centre = pivot * size, factor = scale * dip;
    // Keeps the pivot in place. With size 100 by 40, pivot 0.5, scale 2 and no rotation, the
    // corner moves by (50, 20) - (100, 40) = (-50, -20), so the centre stays put.
    return {position + shift + centre - Transform::Turn(centre * factor, rotation), factor, rotation};
}

Transform Widget::ToRoot() const {
    if (!parent) return isRoot ? Transform{} : ToParent();
    // Read from right to left: into the parent, back by its scroll offset, then up to the root.
    // The root itself counts as identity.
    return parent->ToRoot() * Transform{-parent->ScrollOffset()} * ToParent();
}

void Widget::FollowParent(Vec2 growth) {
    Vec2 move{}, stretch{};
    for (int axis = 0; const Anchor anchor : anchors) {
        // If the parent grows by 30 on this axis, Center moves the widget by 15, End moves it by
        // 30, Stretch enlarges it by 30 and Start leaves it alone.
        if (anchor == Anchor::Center) move[axis] = growth[axis] / 2;
        if (anchor == Anchor::End) move[axis] = growth[axis];
        if (anchor == Anchor::Stretch) stretch[axis] = growth[axis];
        ++axis;
    }
    SetPosition(position + move);
    SetSize(size + stretch);
}

}  // namespace tavrelle
