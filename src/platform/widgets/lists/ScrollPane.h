#pragma once

#include <boost/describe/enum.hpp>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Signal.h"

namespace tavrelle {

class Component;

enum class ScrollAxes { Vertical, Horizontal, Both };
BOOST_DESCRIBE_ENUM(ScrollAxes, Vertical, Horizontal, Both)

/// The window of a component onto its content: dragging, inertia, the wheel and animated moves.
class ScrollPane {
public:
    ScrollPane(Component& owner, ScrollAxes axes);

    Vec2 Position() const { return position; }
    /// Positions outside the content are brought inside.
    void SetPosition(Vec2 target, bool animated = false);
    /// Scrolls no further than it takes to show that part of the content.
    void Reveal(const Rect& rect, bool animated = false);
    /// Brings the position inside content that has shrunk.
    void Refit() { MoveTo(position); }
    Vec2 Range() const;

    /// False leaves the moving to the program.
    bool takesInput = true;
    /// Raised at every step of a drag, a glide or an animated move; `onScrollEnd` follows when it comes to rest.
    Signal<> onScroll;
    Signal<> onScrollEnd;

private:
    friend class Component;
    friend class Stage;
    enum class Motion { None, Drag, Glide, Travel };

    void Hold();
    bool BeginDrag(Vec2 start, Vec2 way);
    void Drag(Vec2 finger);
    void EndDrag();
    bool Wheel(float notches);
    void PaintThumb(Canvas& canvas, const Placement& placement) const;

    void Begin(Motion newMotion);
    void Rest();
    bool Advance(float seconds);
    void MoveTo(Vec2 target);

    Component& owner;
    /// 1 along each axis that scrolls.
    Vec2 axes;
    Vec2 position{};
    Motion motion = Motion::None;
    bool animated = false;
    /// While dragging: the finger's place in the content. While travelling: where to.
    Vec2 goal{};
    Vec2 lastFramePosition{};
    Vec2 velocity{};
};

}  // namespace tavrelle
