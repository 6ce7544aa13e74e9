#pragma once

#include <functional>
#include <string>

#include "core/application/App.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// Channel TapTap: its login, and its anti-addiction kit, which decides whether the player may come in.
class TapTapSDK {
public:
    /// Runs once the kit has let the player in, and otherwise not at all.
    using Callback = std::function<void(const std::string& unionid, const std::string& openid)>;

    static std::string ClientId() { return App::Setting("TapTapClientId"); }

    /// Only the first call of a run counts.
    static void Init();
    static Task<> Login(Callback callBack);
    /// The kit's check alone, behind the busy overlay.
    static void Startup(bool useTapLogin, const std::string& userId, Callback callBack);
    static void Logout();
};

}  // namespace tavrelle
