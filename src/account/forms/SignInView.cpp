/*
 * Registers the typed account once the shared checks pass; a refusal leaves the form open.
 */
#include "account/forms/SignInView.h"

#include "account/users/UserController.h"

namespace tavrelle {

Task<> SignInView::OnConfirm() {
    if (!CheckNewAccount()) co_return;
    if ((co_await UserController::Register(accountInput->Text(), passInput->Text())).IsOk()) Succeed("注册成功");
}

}  // namespace tavrelle
