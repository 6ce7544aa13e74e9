/*
 * Shows a one-tap confirmation bubble beside a control. Open shows the popup and sets its
 * callback, text and look, and the public methods then only place it. The tap handler reads the
 * callback when it fires, so one bubble can serve many questions.
 */
#include "ui/dialogs/SingleConfirmView.h"

#include <utility>

#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/controls/Label.h"
#include "ui/dialogs/Bubble.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void SingleConfirmView::ShowViewCenter(Widget* item, std::string desc, Action cb, PopupDirection dir) {
    Open(item, std::move(desc), std::move(cb), dir, Look::Normal).CenterX(item);
}

void SingleConfirmView::ShowWarn(Widget* item, std::string desc, Action cb, PopupDirection dir) {
    Open(item, std::move(desc), std::move(cb), dir, Look::Warning).CenterX(item);
}

void SingleConfirmView::ShowView(Widget* item, std::string desc, Action cb, bool isRight) {
    Component* bubble = Open(item, std::move(desc), std::move(cb), PopupDirection::Down, Look::Normal).view;
    Bubble::DropBelow(item, bubble, isRight);
}

void SingleConfirmView::SetDesc(std::string text) const {
    // Throws std::bad_cast if the view is not a Label.
    dynamic_cast<Label&>(*view).SetTitle(std::move(text));
}

void SingleConfirmView::SetView(Component* component) {
    UIComponent::SetView(component);
    view->onClick.Add([this] {
        Delay(Bubble::kHideDelay, [this] {
            Stage::Root().HidePopup(view);
            // Emptied before it runs, so a second tap within the delay runs nothing, and a
            // callback that opens the bubble again keeps the new one.
            Call(std::exchange(callback, {}));
        });
    });
}

SingleConfirmView& SingleConfirmView::Open(Widget* item, std::string desc, Action cb, PopupDirection dir, Look look) {
    auto& bubble = UIManager::ShowPopup<SingleConfirmView>(PkgName::Common, ComName::SingleConfirm, item, dir);
    bubble.callback = std::move(cb);
    bubble.SetDesc(std::move(desc));
    bubble.viewCtr->Select(look);
    return bubble;
}

}  // namespace tavrelle
