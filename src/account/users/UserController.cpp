#include "account/users/UserController.h"

#include <utility>

#include "core/application/App.h"
#include "core/application/AppSettings.h"
#include "core/text/StringExtension.h"

namespace tavrelle {

Task<Result> UserController::VRegister(const std::string& phone, const std::string& password) {
    return Post(
        CentreRequest("/user/vregister", {{"account", phone}, {"password", StringExtension::GetMD5_16(password)}}));
}

Request UserController::CentreRequest(std::string_view path, JsonValue body) {
    return Request(AppSettings::userCenter() + std::string(path)).SetParameters(std::move(body));
}

Task<Result> UserController::LogIn(std::string_view path, const std::string& account, const std::string& password) {
    const JsonValue body{{"channelId", App::Instance().publishChannelID},
                         {"version", App::bundleVersion},
                         {"account", account},
                         {"password", StringExtension::GetMD5_16(password)}};
    return Post(CentreRequest(path, body).SetLockDelay(0));
}

}  // namespace tavrelle
