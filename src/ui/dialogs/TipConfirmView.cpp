/*
 * Opens a text bubble through one shared helper, either at a given size and side or at the
 * standard size over its control.
 */
#include "ui/dialogs/TipConfirmView.h"

#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void TipConfirmView::ShowViewGlobal(Widget* item, std::string desc, float w, float h, PopupDirection dir, Align type) {
    Open(item, std::move(desc), {w, h}, dir, type);
}

void TipConfirmView::ShowView(Widget* item, std::string desc) {
    // The position set here replaces the one that the popup's direction gave it.
    Open(item, std::move(desc), {width, height}, PopupDirection::Down, Align::Center)
        .view->SetPosition(item->LocalToRoot());
}

TipConfirmView& TipConfirmView::Open(Widget* item, std::string desc, Vec2 size, PopupDirection dir, Align type) {
    auto& bubble = UIManager::ShowPopup<TipConfirmView>(PkgName::Common, ComName::TipConfirm, item, dir, size);
    bubble.SetDesc(std::move(desc));
    bubble.SetAlignType(type);
    return bubble;
}

}  // namespace tavrelle
