#include "account/login/LoginTapView.h"

#include <string_view>

#include "account/users/UserController.h"
#include "core/application/Slots.h"
#include "core/data/JsonValue.h"
#include "core/net/Result.h"
#include "game/RoleController.h"
#include "platform/engine/run/Action.h"

namespace tavrelle {

namespace {

std::string Field(const Result& result, std::string_view name) {
    return JsonDataExtension::Text(JsonDataExtension::GetValue(result.GetData(), name));
}

}  // namespace

void LoginTapView::OnCreate() {
    AutoBindGObject(loginCom);
    quikLogin->onClick.Add([this] {
        if (!okGButton->IsSelected()) return PopTip("请先阅读隐私政策并勾选同意");
        QuickPlay();
    });
}

Task<> LoginTapView::QuickPlay() {
    const Result visitor = co_await UserController::VGet();
    if (!visitor.IsOk()) co_return;
    const std::string account = Field(visitor, "account"), password = Field(visitor, "password");
    if ((co_await UserController::VRegister(account, password)).IsOk()) co_await RegAndLogin(account, password);
}

Task<> LoginTapView::RegAndLogin(std::string account, std::string password) {
    const Result result = co_await UserController::RegAndLogin(account, password);
    if (result.IsOk()) co_await Init(Field(result, "token"), Field(result, "openId"));
}

Task<> LoginTapView::Init(std::string token, std::string openId) {
    if (!(co_await RoleController::Init(token, openId)).IsOk()) co_return;
    roleModel->OnLogined();
    Call(Slots::Get().openMainScreen);
    Close();
}

}  // namespace tavrelle
