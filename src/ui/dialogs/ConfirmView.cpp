/*
 * Runs the question window, which is filled by chained setters. Either button runs its own action
 * first, and `closeAction` follows when the window closes.
 */
#include "ui/dialogs/ConfirmView.h"

namespace tavrelle {

ConfirmView& ConfirmView::SetTitle(std::string text) {
    title->SetText(std::move(text));
    return *this;
}

ConfirmView& ConfirmView::SetDesc(std::string text) {
    desc->SetText(std::move(text));
    return *this;
}

ConfirmView& ConfirmView::SetConfirmTitle(std::string text) {
    confirmBtn->SetTitle(std::move(text));
    return *this;
}

ConfirmView& ConfirmView::SetCancelTitle(std::string text) {
    cancelBtn->SetTitle(std::move(text));
    return *this;
}

void ConfirmView::Reset() {
    ++resets;
    SetIsClose(true).SetTitle("标题").SetDesc("确认内容").SetConfirmTitle("确定").SetCancelTitle("取消");
    SetConfirmAction({}).SetCancelAction({}).SetCloseAction({});
}

void ConfirmView::Close() {
    UIComponent::Close();
    // Has to come before Reset, which empties the action.
    Call(closeAction);
    Reset();
}

void ConfirmView::OnCreate() {
    confirmBtn->onClick.Add([this] { OnConfirm(); });
    cancelBtn->onClick.Add([this] {
        PlayClick();
        Call(cancelAction);
        Close();
    });
}

void ConfirmView::OnConfirm() {
    PlayClick();
    // A Reset during the action moves the counter, say from 4 to 5, and shows that the window was
    // already closed or set up anew.
    const int resetsBefore = resets;
    Call(confirmAction);
    // An action that fails at once may ask its question again, and that one is to stay.
    if (isClose && resets == resetsBefore) Close();
}

}  // namespace tavrelle
