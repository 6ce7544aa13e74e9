/*
 * Wires the buttons that the account forms share, and gives them one way out, one way to succeed
 * and one check for new passwords.
 */
#include "account/forms/AccountForm.h"

#include "account/login/LoginTapView.h"

namespace tavrelle {

void AccountForm::BindForm(const Component* panel) {
    BindPanel(panel);
    backBtn->onClick.Add([this] { Leave(); });
    Gate(confirmBtn, [this] { OnConfirm(); });
}

void AccountForm::Leave() {
    Close();
    LoginTapView::ShowView();
}

void AccountForm::Succeed(const std::string& tip) {
    // The player may have left the form during the server call; leaving again would bring up the
    // login screen unasked.
    if (view->IsShown()) Leave();
    PopTip(tip);
}

bool AccountForm::CheckNewAccount() const {
    return CheckInputs({
        {passInput->Text().empty(), "请输入密码"},
        {passConInput->Text().empty(), "请输入确认密码"},
        {passInput->Text() != passConInput->Text(), "两次输入的密码不一致"},
        {IsShort(passInput), "密码至少6个字符"},
    });
}

void AccountForm::OnActivate() {
    ConsentView::OnActivate();
    passConInput->SetText("");
}

}  // namespace tavrelle
