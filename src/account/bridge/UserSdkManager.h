#pragma once

#include <functional>
#include <string>

#include <boost/describe/class.hpp>

#include "account/bridge/SdkMessages.h"
#include "platform/android/JavaObject.h"
#include "platform/engine/run/Action.h"

namespace tavrelle {

namespace Yorva {

enum class UserEvent {
    LoginSucc = 1,
    LoginFail = 2,
    LoginCancel = 3,
    LogoutSucc = 11,
    LogoutFail = 12,
    LoginGameCenterSucc = 101,
    LoginGameCenterFail = 102
};

enum class LoginType { None, QQLogin, WeChat };

/// Who logged in.
struct LoginRet {
    void Clear() { *this = {}; }

    LoginType loginType = LoginType::None;
    std::string name, openId, accessToken;
};
BOOST_DESCRIBE_STRUCT(LoginRet, (), (loginType, name, openId, accessToken))

/// Logins through the Android side's user object.
class UserSdkManager {
public:
    using LoginCallBack = std::function<void(const LoginRet&)>;
    /// Whether the player is logged in, and the player's id or else a message.
    using AppleCallBack = std::function<void(bool, const std::string&)>;

    /// After a failure or a cancellation neither callback runs.
    void Login(LoginType type, LoginCallBack loginCallBack, float timeoutInterval, Action timeoutCallBack);
    void Logout(Action logoutCallBack);
    void Exit() const { jo->Call("exit"); }
    bool logined() const { return isLogined; }

    // Android has no sign-in with an Apple ID.
    bool IsCurrentPlatformSupported() const { return false; }
    void LoginSignInWithAppleID(const AppleCallBack& /*callBack*/) const {}
    void UpdateSignInWithAppleID() const {}

    void OnEventMsg(int evetFlag, const std::string& extend);

private:
    bool isLogined = false;
    LoginRet mLoginRet;
    LoginCallBack mLoginCallBack;
    Action mLogoutCallBack;
    JavaRef jo = LibraryObject("userSdkManager");
};

}  // namespace Yorva

}  // namespace tavrelle
