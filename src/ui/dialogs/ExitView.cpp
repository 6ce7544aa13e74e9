/*
 * Opens the exit popup under a control, counts down its time and leads to the main screen.
 * `exitBtn` asks for confirmation first and closes all views, while `tempBtn` leaves directly.
 */
#include "ui/dialogs/ExitView.h"

#include "core/application/Slots.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Time.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/Bubble.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void ExitView::ShowView(Widget* item) {
    Component* popup = UIManager::ShowPopup<ExitView>(PkgName::Common, ComName::Exit, item, PopupDirection::Down).view;
    popup->SetPosition(popup->Position() + Vec2(0, Bubble::kDrop));
}

void ExitView::SetView(Component* component) {
    UIComponent::SetView(component);
    const auto closeAllAndLeave = [this] {
        CloseAllView();
        Leave();
    };
    exitBtn->onClick.Add([this, closeAllAndLeave] {
        SingleConfirmView::ShowViewCenter(exitBtn, "确定", closeAllAndLeave, PopupDirection::Down);
    });
    tempBtn->onClick.Add([this] { Leave(); });
}

void ExitView::Tick() {
    // Unscaled, so a changed time scale does not stretch the countdown.
    hideTime -= Time::UnscaledDelta();
    if (hideTime > 0) return;
    // Set back so that a further tick does not hide the popup again at once.
    hideTime = hideTimeInt;
    Stage::Root().HidePopup(view);
}

void ExitView::Leave() {
    // Only the hiding waits; the main screen is asked for right away.
    Delay(Bubble::kHideDelay, [this] { Stage::Root().HidePopup(view); });
    Call(Slots::Get().openMainScreen);
}

}  // namespace tavrelle
