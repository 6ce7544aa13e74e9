/*
 * Binds the current visitor login to a typed account, sending the visitor's old credentials along
 * with the new ones.
 */
#include "account/forms/BindAccountView.h"

#include "account/users/UserController.h"
#include "core/net/Result.h"

namespace tavrelle {

Task<> BindAccountView::OnConfirm() {
    const auto visitor = userModel->current;
    if (!CheckNewAccount() || !visitor) co_return;
    const Result result = co_await UserController::AccountBind(accountInput->Text(), passInput->Text(),
                                                               visitor->account, visitor->password);
    // The login may have changed during the call; the reply then belongs to another player and is
    // dropped.
    if (!result.IsOk() || userModel->current != visitor) co_return;
    userModel->SetLogin(result);
    Succeed("绑定成功");
}

}  // namespace tavrelle
