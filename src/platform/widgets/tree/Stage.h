#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Signal.h"
#include "platform/engine/window/Display.h"
#include "platform/engine/window/Input.h"
#include "platform/widgets/lists/ScrollPane.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

class TextInput;

enum class PopupDirection { Auto, Up, Down };

/// The root of all widgets. It fits the design into the window, routes the input and keeps the popups.
class Stage final : public Component, public Display {
public:
    static Stage& Root();
    static void Invalidate();
    /// Calls `step` with the unscaled frame time on every frame, until it returns false or `owner` is gone.
    static void Animate(Widget& owner, std::function<bool(float)> step);
    /// Calls `work` with the window's pixels per design unit on the frame after the next drawn one: for work that
    /// only pays off when frames are shown.
    static void AfterNextDrawing(std::function<void(float pixelsPerUnit)> work);

    Stage();

    /// The stage is as high as the design and up to an eighth wider; the rest of the window is letterboxed.
    void SetDesignSize(Vec2 size);
    Vec2 ToPixels(Vec2 point) const { return toPixels.Apply(point); }

    /// Shows `popup` beside `anchor` and above its view, until a touch begins outside it.
    void ShowPopup(Widget* popup, Widget* anchor, PopupDirection direction = PopupDirection::Auto);
    /// Hides the popup and those opened from it.
    void HidePopup(Widget* popup);
    void HidePopups() { HidePopupsFrom(0); }

    TextInput* Focus() const { return focus.lock().get(); }
    void SetFocus(TextInput* input);

    /// Raised first on every click of a button.
    Signal<> onButtonClick;
    Signal<const WheelEvent&> onWheel;

    void Resize(PixelSize pixels) override;
    bool Handle(const InputEvent& event) override;
    void Advance(float seconds) override;
    bool NeedsDrawing() const override;
    void Draw(Canvas& canvas) override;

private:
    using Chain = std::vector<std::shared_ptr<Widget>>;

    /// A finger that is down.
    struct Touch {
        /// What it came down on, and that widget's ancestors.
        Chain chain;
        Vec2 start{};
        bool isClick = true;
        ScrollPane* dragged = nullptr;
    };
    struct Popup {
        std::shared_ptr<Widget> widget;
        int ownOrder = 0;
    };

    Chain ChainAt(Vec2 point);
    static Chain ChainOf(Widget* widget);
    bool On(PointerEvent event);
    bool On(WheelEvent event);
    bool On(const TextEvent& event) const;
    bool On(EditKey key) const;
    bool BeginTouch(const PointerEvent& event);
    void MoveTouch(Touch& touch, const PointerEvent& event);
    void EndTouch(Touch touch, const PointerEvent& event);
    void Click(const Chain& chain);
    static void Press(const Chain& chain, bool pressed);
    void HidePopupsOutside(const Chain& chain);
    void HidePopupsFrom(std::size_t index);
    void KeepOnScreen(Widget& popup) const;

    Vec2 designSize{1};
    PixelSize windowPixels{1};
    Transform toPixels;
    std::map<int, Touch> touches;
    std::vector<Popup> popups;
    std::weak_ptr<TextInput> focus;
};

}  // namespace tavrelle
