/*
 * Maps the design onto the window, turns window events into touches, clicks, drags and key input
 * for widgets, and keeps a stack of popups. A pointer position is first converted to design units;
 * the widget found there and its ancestors form a chain, innermost first, which is kept until the
 * finger lifts and decides who is pressed, dragged or clicked. `Advance` steps the animations and
 * runs the work that waits for a drawing, and `Draw` clears the flag that `Invalidate` sets. Those
 * lists and the flag lie outside the class, as static methods fill them.
 */
#include "platform/widgets/tree/Stage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/system/Device.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextInput.h"

namespace tavrelle {

namespace {

constexpr float kWidestShare = 1.125F;
/// How far a finger may wander in a scrolling area before it drags instead of clicking.
constexpr float kDragThreshold = 24;
constexpr float kPopupGap = 8;
constexpr float kPopupMargin = 12;

struct Animation {
    std::weak_ptr<Widget> owner;
    std::function<bool(float)> step;
};
RunLocal<std::vector<Animation>> animations;
RunLocal<bool> changed;
/// Work for the frame after the next drawn one: a drawing that ends the run (a smoke test's) is not held up.
struct AfterDrawing {
    std::vector<std::function<void(float)>> work;
    bool drawn = false;
};
RunLocal<AfterDrawing> afterDrawing;

ScrollPane* PaneOf(Widget& widget) {
    const auto* component = dynamic_cast<Component*>(&widget);
    ScrollPane* pane = component ? component->GetScrollPane() : nullptr;
    return pane && pane->takesInput ? pane : nullptr;
}

}  // namespace

Stage& Stage::Root() {
    static RunLocal<std::shared_ptr<Stage>> root;
    if (!*root) {
        *root = std::make_shared<Stage>();
        Engine::Current().SetDisplay(root->get());
    }
    return **root;
}

void Stage::Invalidate() {
    *changed = true;
}

void Stage::Animate(Widget& owner, std::function<bool(float)> step) {
    // The owner must already be held by a shared pointer; in its constructor the weak pointer
    // would be empty, and the step would never run.
    animations->push_back({owner.weak_from_this(), std::move(step)});
}

void Stage::AfterNextDrawing(std::function<void(float pixelsPerUnit)> work) {
    afterDrawing->work.push_back(std::move(work));
}

Stage::Stage() {
    isRoot = wasShown = true;
}

void Stage::SetDesignSize(Vec2 size) {
    designSize = size;
    Resize(windowPixels);
}

void Stage::ShowPopup(Widget* popup, Widget* anchor, PopupDirection direction) {
    const auto shared = popup->Shared();
    const Chain chain = ChainOf(anchor);
    // Comes before the order is recorded: hiding a popup that is already open gives it back its
    // own order, which would otherwise be lost to the raised one.
    HidePopup(popup);
    HidePopupsOutside(chain);
    popups.push_back({shared, popup->SortingOrder()});
    if (chain.size() > 1)
        popup->SetSortingOrder(std::max(popup->SortingOrder(), chain[chain.size() - 2]->SortingOrder()));

    const Rect at = anchor->BoundsInRoot();
    const float below = at.End().y + kPopupGap, above = at.position.y - popup->Height() - kPopupGap;
    const bool fitsBelow = below + popup->Height() <= Height();
    // With `Up`, the popup goes below only if it does not fit above but does below; otherwise it
    // goes above only if it does not fit below.
    const bool up = direction == PopupDirection::Up ? above >= 0 || !fitsBelow : !fitsBelow;
    popup->SetPosition({at.position.x, up ? above : below});
    KeepOnScreen(*popup);
    AddChild(shared);
}

void Stage::HidePopup(Widget* popup) {
    const auto kept = popup->Shared();
    // A popup that is not on the stack gives the index past its end, which hides nothing.
    HidePopupsFrom(static_cast<std::size_t>(std::ranges::find(popups, kept, &Popup::widget) - popups.begin()));
    RemoveChild(popup);
}

void Stage::SetFocus(TextInput* input) {
    TextInput* previous = Focus();
    // Changed before either input is told, so both already see the new focus.
    focus = input ? input->Shared<TextInput>() : nullptr;
    if (previous && previous != input) previous->SetFocused(false);
    if (input) input->SetFocused(true);
}

void Stage::Resize(PixelSize pixels) {
    // A window without area would make the factor zero, and the next line divides by it.
    windowPixels = glm::max(pixels, 1);
    const Vec2 window(windowPixels);
    const float factor = std::min(window.x / designSize.x, window.y / designSize.y);
    // For a design of 1000 by 500, a window of 2400 by 1000 has factor 2 and would be 1200 units
    // wide; the cap makes that 1125 and leaves bars of 75 pixels. A window of 1000 by 1000 has
    // factor 1 and bars of 250 above and below.
    const Vec2 fitted(std::min(std::round(window.x / factor), designSize.x * kWidestShare), designSize.y);
    toPixels = {glm::round((window - fitted * factor) / 2.F), Vec2(factor)};
    Invalidate();
    SetSize(fitted);
}

bool Stage::Handle(const InputEvent& event) {
    return std::visit([this](const auto& specific) { return On(specific); }, event);
}

void Stage::Advance(float seconds) {
    // Animations that start during the walk are appended, and take their first step on the next frame.
    for (Animation& animation : std::exchange(*animations, {})) {
        const auto owner = animation.owner.lock();
        bool goesOn = owner != nullptr;
        if (owner) Log::Guarded([&] { goesOn = animation.step(seconds); });
        if (goesOn) animations->push_back(std::move(animation));
    }
    // Repeated on every frame, since a popup or the stage may have changed size.
    for (const Popup& popup : popups) KeepOnScreen(*popup.widget);
    if (std::exchange(afterDrawing->drawn, false)) {
        for (const auto& work : std::exchange(afterDrawing->work, {})) Log::Guarded([&] { work(toPixels.scale.x); });
    }
    if (Focus() && !Focus()->IsShown()) SetFocus(nullptr);
}

bool Stage::NeedsDrawing() const {
    return *changed;
}

void Stage::Draw(Canvas& canvas) {
    *changed = false;
    // Keeps widgets that reach beyond the stage from painting on the bars.
    canvas.SetClip(toPixels.Bounds({{}, Size()}));
    Paint(canvas, {toPixels, 1, toPixels.scale.x});
    afterDrawing->drawn = true;
}

Stage::Chain Stage::ChainAt(Vec2 point) {
    return IsTouchable() && Rect{{}, Size()}.Contains(point) ? ChainOf(HitTestLocal(point)) : Chain();
}

Stage::Chain Stage::ChainOf(Widget* widget) {
    Chain chain;
    for (; widget; widget = widget->Parent()) {
        // The stage keeps chains, so they must not keep the stage.
        chain.push_back(widget->isRoot ? std::shared_ptr<Widget>(std::shared_ptr<void>(), widget) : widget->Shared());
    }
    return chain;
}

bool Stage::On(PointerEvent event) {
    event.position = toPixels.Undo(event.position);
    if (event.kind == PointerEvent::Kind::Down) return BeginTouch(event);
    const auto touch = touches.find(event.id);
    if (touch == touches.end()) return false;
    // Read now, because ending the touch takes it out of the map. A chain of one is the bare
    // stage, which does not count as taking the touch.
    const bool taken = touch->second.chain.size() > 1;
    if (event.kind == PointerEvent::Kind::Move) {
        MoveTouch(touch->second, event);
    } else {
        EndTouch(std::move(touches.extract(touch).mapped()), event);
    }
    return taken;
}

bool Stage::On(WheelEvent event) {
    event.position = toPixels.Undo(event.position);
    onWheel(event);
    const Chain chain = ChainAt(event.position);
    const bool scrolled = std::ranges::any_of(chain, [&](const auto& widget) {
        ScrollPane* pane = PaneOf(*widget);
        return pane && pane->Wheel(event.notches);
    });
    // The cell that a bubble belongs to may now come to show another item.
    if (scrolled) HidePopupsOutside(chain);
    return scrolled;
}

bool Stage::On(const TextEvent& event) const {
    if (Focus()) Focus()->Type(event);
    return Focus() != nullptr;
}

bool Stage::On(EditKey key) const {
    if (Focus()) Focus()->Edit(key);
    return Focus() != nullptr;
}

bool Stage::BeginTouch(const PointerEvent& event) {
    // The same finger comes down again without having been lifted, so the button it held is
    // released first.
    if (auto lost = touches.extract(event.id)) Press(lost.mapped().chain, false);
    if (!touches.empty() && !Device::GetSettings().multiTouch) return true;
    const Chain chain = ChainAt(event.position);
    touches[event.id] = {chain, event.position};
    HidePopupsOutside(chain);
    SetFocus(chain.empty() ? nullptr : dynamic_cast<TextInput*>(chain.front().get()));
    Press(chain, true);
    for (const auto& widget : chain) {
        if (ScrollPane* pane = PaneOf(*widget)) pane->Hold();
        widget->onTouchBegin(event);
    }
    return chain.size() > 1;
}

void Stage::MoveTouch(Touch& touch, const PointerEvent& event) {
    const Vec2 way = event.position - touch.start;
    for (const auto& widget : touch.chain) {
        ScrollPane* pane = PaneOf(*widget);
        // A way of (15, 18) is 23.4 long and still a click; (16, 18) is 24.1 and starts a drag.
        // The innermost pane that accepts it keeps it. Without a pane in the chain, distance alone
        // never cancels the click.
        if (!pane || touch.dragged || glm::length(way) < kDragThreshold) continue;
        if (std::exchange(touch.isClick, false)) Press(touch.chain, false);
        if (pane->BeginDrag(touch.start, way)) touch.dragged = pane;
    }
    if (touch.dragged) touch.dragged->Drag(event.position);
    // A copy, since a handler may end this touch and destroy its chain.
    for (const auto& widget : Chain(touch.chain)) widget->onTouchMove(event);
}

void Stage::EndTouch(Touch touch, const PointerEvent& event) {
    Press(touch.chain, false);
    if (touch.dragged) touch.dragged->EndDrag();
    for (const auto& widget : touch.chain) widget->onTouchEnd(event);
    if (!touch.isClick) return;
    const Chain under = ChainAt(event.position);
    // Only what is under the finger at both ends is clicked: sliding from a button onto its panel
    // clicks the panel and the stage, but not the button.
    std::erase_if(touch.chain, [&](const auto& widget) { return std::ranges::find(under, widget) == under.end(); });
    Click(touch.chain);
}

void Stage::Click(const Chain& chain) {
    if (std::ranges::any_of(chain, [](const auto& widget) { return dynamic_cast<Button*>(widget.get()) != nullptr; }))
        onButtonClick();
    Widget* child = nullptr;
    for (const auto& widget : chain) {
        // Each widget learns which one in the chain was clicked before it; the first gets null.
        widget->OnClicked(std::exchange(child, widget.get()));
        widget->onClick();
    }
}

void Stage::Press(const Chain& chain, bool pressed) {
    const auto button =
        std::ranges::find_if(chain, [](const auto& widget) { return dynamic_cast<Button*>(widget.get()) != nullptr; });
    if (button != chain.end()) (*button)->SetPressed(pressed);
}

void Stage::HidePopupsOutside(const Chain& chain) {
    // Stops at the topmost popup that is in the chain, and keeps those below it: with A, B and C
    // open, a touch in B hides only C. An empty chain hides all.
    std::size_t kept = popups.size();
    while (kept > 0 && std::ranges::find(chain, popups[kept - 1].widget) == chain.end()) --kept;
    HidePopupsFrom(kept);
}

void Stage::HidePopupsFrom(std::size_t index) {
    while (popups.size() > index) {
        const Popup popup = std::move(popups.back());
        // Taken off the stack before it is removed, so that handlers which hide popups do not meet
        // it again.
        popups.pop_back();
        RemoveChild(popup.widget.get());
        popup.widget->SetSortingOrder(popup.ownOrder);
    }
}

void Stage::KeepOnScreen(Widget& popup) const {
    // In a stage 1000 wide, a popup of 300 may lie from 12 to 688. One of 990 leaves 10, so the
    // margin drops to 5; a fixed 12 would put the lower bound above the upper. A popup wider than
    // the stage ends up centred.
    const Vec2 room = Size() - popup.Size(), margin = glm::min(Vec2(kPopupMargin), room / 2.F);
    popup.SetPosition(glm::clamp(popup.Position(), margin, room - margin));
}

}  // namespace tavrelle
