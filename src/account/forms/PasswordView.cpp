/*
 * Checks the old and the new password and asks the server to replace one with the other.
 */
#include "account/forms/PasswordView.h"

#include "account/users/UserController.h"
#include "core/net/Result.h"

namespace tavrelle {

Task<> PasswordView::OnConfirm() {
    // CheckNewAccount would not do here, as it demands that both inputs hold the same text.
    const bool valid = CheckInputs({
        {passInput->Text().empty(), "请输入旧密码"},
        {IsShort(passInput), "密码至少6个字符"},
        {passConInput->Text().empty(), "请输入新密码"},
        {IsShort(passConInput), "密码至少6个字符"},
    });
    if (!valid) co_return;
    const Result result =
        co_await UserController::ResetPassword(accountInput->Text(), passInput->Text(), passConInput->Text());
    if (result.IsOk()) Succeed("修改成功");
}

}  // namespace tavrelle
