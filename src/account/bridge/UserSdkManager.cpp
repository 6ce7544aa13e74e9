/*
 * Logs the player in and out through the Android user object and remembers the outcome in
 * `isLogined` and `mLoginRet`. Login and Logout store a callback and send the call; OnEventMsg
 * later runs that callback on success. Login holds the UI lock until an answer or the time-out,
 * whereas Logout takes no lock.
 */
#include "account/bridge/UserSdkManager.h"

#include <utility>

#include "account/bridge/SdkManager.h"
#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"

namespace tavrelle {

namespace Yorva {

void UserSdkManager::Login(LoginType type, LoginCallBack loginCallBack, float timeoutInterval, Action timeoutCallBack) {
    // A refused login only shows a toast: neither callback is stored or run.
    if (isLogined) return SdkManager::Instance().yorvaTools().ShowMsg("已登录!");
    SdkManager::Instance().ShowUILock(timeoutInterval, std::move(timeoutCallBack));
    mLoginCallBack = std::move(loginCallBack);
    jo->Call("login", static_cast<int>(type));
}

void UserSdkManager::Logout(Action logoutCallBack) {
    if (!isLogined) return SdkManager::Instance().yorvaTools().ShowMsg("未登录!");
    mLogoutCallBack = std::move(logoutCallBack);
    jo->Call("logout");
}

void UserSdkManager::OnEventMsg(int evetFlag, const std::string& extend) {
    switch (static_cast<UserEvent>(evetFlag)) {
        case UserEvent::LoginSucc:
            // If the payload cannot be parsed, mLoginRet keeps what it held and the callback gets
            // that.
            if (const auto json = JsonDataExtension::Parse(extend)) JsonBinding::Read(*json, mLoginRet);
            Call(std::exchange(mLoginCallBack, {}), mLoginRet);
            SdkManager::Instance().HideUILock();
            isLogined = true;
            break;
        case UserEvent::LoginFail:
        case UserEvent::LoginCancel: SdkManager::Instance().HideUILock(); break;
        case UserEvent::LogoutSucc:
            // The login state is cleared before the callback, so the callback may start a new
            // login.
            mLoginRet.Clear();
            isLogined = false;
            Call(std::exchange(mLogoutCallBack, {}));
            break;
        default: break;
    }
}

}  // namespace Yorva

}  // namespace tavrelle
