/*
 * Runs a one-button notice: the button runs the action, then closes the window, which restores the
 * defaults.
 */
#include "ui/dialogs/TipWindow.h"

#include <utility>

namespace tavrelle {

TipWindow& TipWindow::SetDesc(std::string text) {
    desc->SetText(std::move(text));
    return *this;
}

TipWindow& TipWindow::SetBtnTitle(std::string text) {
    completeBtn->SetTitle(std::move(text));
    return *this;
}

TipWindow& TipWindow::SetCompleteAction(Action action) {
    completeAction = std::move(action);
    return *this;
}

void TipWindow::Reset() {
    SetDesc("提示内容").SetBtnTitle("确定").SetCompleteAction({});
}

void TipWindow::Close() {
    UIComponent::Close();
    // Drops the action too, so the next showing cannot run an old one.
    Reset();
}

void TipWindow::OnCreate() {
    completeBtn->onClick.Add([this] {
        Call(completeAction);
        Close();
    });
}

}  // namespace tavrelle
