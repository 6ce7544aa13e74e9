#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/data/JsonValue.h"
#include "core/net/BaseController.h"
#include "core/net/Request.h"
#include "core/net/Result.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// The calls of the user centre. None carries a token, and passwords go as their 16-digit MD5 form.
class UserController : public BaseController {
public:
    using Text = const std::string&;

    static Task<Result> RegAndLogin(Text account, Text password) {
        return LogIn("/user/regAndLogin", account, password);
    }
    static Task<Result> Login(Text account, Text password) { return LogIn("/user/login", account, password); }
    /// Asks for a visitor's credentials.
    static Task<Result> VGet() { return Post(CentreRequest("/user/vget").SetLockDelay(0)); }
    static Task<Result> VRegister(Text phone, Text password);
    static Task<Result> Register(Text phone, Text password);
    static Task<Result> ResetPassword(Text phone, Text password, Text newPassword);
    /// Gives the account `account3` a name and a password of the player's choosing.
    static Task<Result> AccountBind(Text account, Text password, Text account3, Text password3);

    static Task<Result> GetRegisterCode(Text phone) { return Ask("/user/getRegisterCode", {{"phone", phone}}); }
    static Task<Result> GetResetPasswordCode(Text phone) {
        return Ask("/user/getResetPasswordCode", {{"phone", phone}});
    }
    static Task<Result> GetBindPhoneCode(Text phone) { return Ask("/user/getBindPhoneCode", {{"phone", phone}}); }
    static Task<Result> bindPhone(Text account, Text phone, Text password, Text code);
    static Task<Result> GetAccountType(Text account) { return Ask("/user/getAccountType", {{"account", account}}); }
    static Task<Result> validateUser() { return Ask("/User/validateUser"); }

    /// A text of the reply's data; empty when it is absent.
    static std::string Field(const Result& result, std::string_view name);

protected:
    static Request CentreRequest(std::string_view path, JsonValue body = {});

private:
    static Task<Result> Ask(std::string_view path, JsonValue body = {}) {
        return Post(CentreRequest(path, std::move(body)));
    }
    static Task<Result> LogIn(std::string_view path, Text account, Text password);
};

}  // namespace tavrelle
