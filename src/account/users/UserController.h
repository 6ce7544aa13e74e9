#pragma once

#include <string>
#include <string_view>

#include "core/data/JsonValue.h"
#include "core/net/BaseController.h"
#include "core/net/Request.h"
#include "core/net/Result.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// The calls of the user centre. None carries a token, and passwords go as their 16-digit MD5 form.
class UserController : public BaseController {
public:
    static Task<Result> RegAndLogin(const std::string& account, const std::string& password) {
        return LogIn("/user/regAndLogin", account, password);
    }
    static Task<Result> Login(const std::string& account, const std::string& password) {
        return LogIn("/user/login", account, password);
    }
    /// Asks for a visitor's credentials.
    static Task<Result> VGet() { return Post(CentreRequest("/user/vget").SetLockDelay(0)); }
    static Task<Result> VRegister(const std::string& phone, const std::string& password);

private:
    static Request CentreRequest(std::string_view path, JsonValue body = {});
    static Task<Result> LogIn(std::string_view path, const std::string& account, const std::string& password);
};

}  // namespace tavrelle
