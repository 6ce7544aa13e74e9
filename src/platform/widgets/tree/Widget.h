#pragma once

#include <array>
#include <memory>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Signal.h"
#include "platform/engine/window/Input.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/tree/Element.h"

namespace tavrelle {

class Component;
class Node;

/// Which edge of its parent a widget follows, along one axis, when the parent changes size.
enum class Anchor { Start, Center, End, Stretch };
BOOST_DESCRIBE_ENUM(Anchor, Start, Center, End, Stretch)

/// Anything on the stage. Its position is that of its top left corner in its parent; it scales and turns about its
/// pivot. Widgets are held by `shared_ptr`, as a rule by their parent alone.
class Widget : public Element, public std::enable_shared_from_this<Widget> {
public:
    ~Widget() override;

    Vec2 Position() const { return position; }
    float X() const { return position.x; }
    float Y() const { return position.y; }
    void SetPosition(Vec2 value) { Change(position, value); }
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 value);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale(Vec2(value)); }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, value); }
    /// A displacement that is drawn but leaves the position alone: for transitions.
    void SetShift(Vec2 value) { Change(shift, value); }

    bool IsVisible() const { return visible; }
    void SetVisible(bool value);
    /// The layout's own say in whether the widget is seen; it is only when the program agrees (`SetVisible`).
    void SetOnPage(bool value);
    /// On the stage, and visible together with all its ancestors.
    bool IsShown() const;
    bool IsTouchable() const { return touchable; }
    void SetTouchable(bool value) { touchable = value; }
    /// Among siblings, a higher order is drawn above a lower one.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    Component* Parent() const { return parent; }
    void RemoveFromParent();
    Vec2 LocalToRoot(Vec2 point = {}) const { return ToRoot().Apply(point); }
    Vec2 RootToLocal(Vec2 point) const { return ToRoot().Undo(point); }
    Rect BoundsInRoot() const { return ToRoot().Bounds({{}, size}); }

    Tween TweenMove(Vec2 to, float seconds);
    Tween TweenRotate(float degrees, float seconds);
    Tween TweenFade(float to, float seconds);
    Tween TweenScale(Vec2 to, float seconds);

    /// The widget's engine node, which is active exactly while the widget is shown.
    Node& GetNode();
    /// Parks the engine node under `home`.
    void SetHome(Node& home);
    /// Leaves the parent and destroys the engine nodes of the widget and its descendants.
    virtual void Dispose();

    template <class T = Widget>
    std::shared_ptr<T> Shared() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// Takes one attribute of a layout; false when this kind of widget has no such attribute.
    virtual bool SetAttribute(std::string_view key, Attribute value);
    void Draw(Canvas& canvas, const Placement& parentPlacement);
    /// The topmost widget that takes a touch at a point of the parent.
    Widget* HitTest(Vec2 point);

    /// Touches reach the widget that was hit and then each of its ancestors. Positions are the stage root's.
    Signal<> onClick;
    Signal<const PointerEvent&> onTouchBegin;
    Signal<const PointerEvent&> onTouchMove;
    Signal<const PointerEvent&> onTouchEnd;
    Signal<> onSizeChanged;
    /// Whatever the program keeps with this widget.
    std::shared_ptr<void> data;

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    /// Asks for the stage to be drawn again, when the widget can be seen.
    void Invalidate() const;
    /// A tween that stops applying when the widget is gone.
    template <class T, class Self>
    Tween TweenProperty(T from, T to, float seconds, void (Self::*set)(T)) {
        return Tween::To(from, to, seconds, [weak = std::weak_ptr(Shared<Self>()), set](T value) {
            if (const auto self = weak.lock()) ((*self).*set)(value);
        });
    }

    virtual void Paint(Canvas& /*canvas*/, const Placement& /*placement*/) {}
    virtual Widget* HitTestLocal(Vec2 point);
    virtual void OnResized(Vec2 /*oldSize*/) {}
    virtual void OnShownChanged() {}
    /// Brings the engine nodes in step with `IsShown`.
    virtual void SyncShown();
    virtual void SetPressed(bool /*pressed*/) {}
    /// Runs before `onClick`. `child` is the child that the click came through, if any.
    virtual void OnClicked(Widget* /*child*/) {}

    /// How far a pressed widget dips.
    float dip = 1;
    bool touchable = false;

private:
    friend class Component;
    friend class Stage;
    bool IsPresent() const { return visible && onPage; }
    Transform ToParent() const;
    Transform ToRoot() const;
    void FollowParent(Vec2 growth);

    Component* parent = nullptr;
    std::shared_ptr<Node> node;
    Vec2 position{}, size{}, shift{};
    Vec2 scale{1}, pivot{0.5F};
    float rotation = 0;
    float alpha = 1;
    /// How much finer than usual its sprites are made: for a widget that rests enlarged.
    float detail = 1;
    std::array<Anchor, 2> anchors{};
    int sortingOrder = 0;
    bool visible = true;
    bool onPage = true;
    bool wasShown = false;
    bool isRoot = false;
};

}  // namespace tavrelle
