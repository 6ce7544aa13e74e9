/*
 * Each step draws one action from a seeded generator, then perhaps sends a text, then waits. The
 * controls are gathered afresh from the stage every time, as raw pointers that are used up before
 * the touch can change the widget tree; gathering them also feeds Visited().
 */
#include "support/RandomPlayer.h"

#include <array>
#include <cstddef>

#include "platform/engine/window/Input.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextInput.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "support/Tour.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

const std::array<std::string, 7> kTexts{"及时雨宋江",
                                        "secret123",
                                        "a",
                                        "[size=200][color=#FF0000]大[/color][/size]",
                                        "\xFF\xFE",
                                        "'; DROP TABLE players; --",
                                        std::string(200, 'w')};

// A hidden or untouchable widget cuts off its whole subtree, while a control that is itself a
// component is still searched.
void CollectControls(const Component& parent, std::vector<Widget*>& controls) {
    for (const auto& child : parent.Children()) {
        if (!child->IsShown() || !child->IsTouchable()) continue;
        if (dynamic_cast<Button*>(child.get()) || dynamic_cast<TextInput*>(child.get()))
            controls.push_back(child.get());
        if (const auto* component = dynamic_cast<Component*>(child.get())) CollectControls(*component, controls);
    }
}

}  // namespace

void RandomPlayer::Step() {
    const int choice = Below(100);
    const std::vector<Widget*> controls = ReachableControls();
    // Of the 100 values, 0 to 3 touch anywhere, 4 to 7 drag and the other 92 tap. Without controls
    // even 50 becomes a stray touch, so `pick` never draws from an empty list.
    if (choice < 4 || controls.empty()) {
        driver.Touch(Somewhere());
    } else if (choice < 8) {
        driver.Drag(Somewhere(), {Below(400) - 200, Below(1600) - 800});
    } else {
        const auto pick = [&] { return controls[static_cast<std::size_t>(Below(static_cast<int>(controls.size())))]; };
        // A second thought about leaving keeps the player on a screen for long enough to get into trouble.
        const Widget* control = pick();
        // Drawn again only once: with 1 way out among 4 controls, its chance falls from 1/4 to
        // 1/16.
        if (Tour::IsWayOut(control->name)) control = pick();
        driver.Touch(control->BoundsInRoot().Centre() + Vec2(Below(9) - 4, Below(9) - 4));
    }
    if (Stage::Root().Focus()) driver.Send(TextEvent{kTexts.at(static_cast<std::size_t>(Below(kTexts.size())))});
    driver.Wait(Below(10) == 0 ? 1.5F : 0.1F);
}

std::vector<Widget*> RandomPlayer::ReachableControls() {
    std::vector<Widget*> controls;
    CollectControls(Stage::Root(), controls);
    // A control stays only if the hit test at its centre yields that very widget, so one covered
    // there is dropped.
    std::erase_if(controls, [](const Widget* control) {
        return Stage::Root().HitTest(control->BoundsInRoot().Centre()) != control;
    });
    for (const auto& view : Stage::Root().Children()) visited.insert(view->name);
    return controls;
}

Vec2 RandomPlayer::Somewhere() {
    const int x = Below(UIManager::designResolutionX);
    return {x, Below(UIManager::designResolutionY)};
}

}  // namespace tavrelle
