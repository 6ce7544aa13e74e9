/*
 * Builds the requests to the user centre and digests passwords on the way out. Account management
 * goes through `Ask`, while both logins share `LogIn`, which adds the channel and the build's
 * version. Each request gets its address from `CentreRequest`.
 */
#include "account/users/UserController.h"

#include "core/application/App.h"
#include "core/application/AppSettings.h"
#include "core/text/StringExtension.h"

namespace tavrelle {

namespace {

// Callers pass the password as it was typed; one digested beforehand would be hashed twice and no
// longer match.
constexpr auto Digest = StringExtension::GetMD5_16;

}  // namespace

Task<Result> UserController::VRegister(Text phone, Text password) {
    return Ask("/user/vregister", {{"account", phone}, {"password", Digest(password)}});
}

Task<Result> UserController::Register(Text phone, Text password) {
    return Ask("/user/register", {{"phone", phone}, {"password", Digest(password)}});
}

Task<Result> UserController::ResetPassword(Text phone, Text password, Text newPassword) {
    return Ask("/user/resetPassword",
               {{"phone", phone}, {"password", Digest(password)}, {"newPassword", Digest(newPassword)}});
}

Task<Result> UserController::AccountBind(Text account, Text password, Text account3, Text password3) {
    // Two separate credentials travel here: `account3` and `password3` name the existing account,
    // the other pair is what it is to be given.
    return Ask("/user/accountBind", {{"account", account},
                                     {"password", Digest(password)},
                                     {"account3", account3},
                                     {"password3", Digest(password3)}});
}

Task<Result> UserController::bindPhone(Text account, Text phone, Text password, Text code) {
    return Ask("/user/bindPhone",
               {{"account", account}, {"phone", phone}, {"password", Digest(password)}, {"code", code}});
}

std::string UserController::Field(const Result& result, std::string_view name) {
    return JsonDataExtension::Text(JsonDataExtension::GetValue(result.GetData(), name));
}

Request UserController::CentreRequest(std::string_view path, JsonValue body) {
    // The parts are joined without a separator, so a path brings its own leading slash, as
    // "/user/login" does.
    return Request(AppSettings::userCenter() + std::string(path)).SetParameters(std::move(body));
}

Task<Result> UserController::LogIn(std::string_view path, Text account, Text password) {
    const JsonValue body{{"channelId", App::Instance().publishChannelID},
                         {"version", App::bundleVersion},
                         {"account", account},
                         {"password", Digest(password)}};
    // `VGet` sets the same zero delay, whereas calls through `Ask` keep the request's default.
    return Post(CentreRequest(path, body).SetLockDelay(0));
}

}  // namespace tavrelle
