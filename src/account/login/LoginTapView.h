#pragma once

#include <string>
#include <utility>

#include <boost/describe/class.hpp>

#include "account/login/ConsentView.h"
#include "core/net/Result.h"
#include "game/RoleModel.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The first screen. Every way in ends in a login at the user centre and the role initialisation at the game server.
class LoginTapView final : public ConsentView {
public:
    static void ShowView() { UIManager::ShowView<LoginTapView>(PkgName::Login, ComName::LoginTap); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void Tick() override;
    void ShowChannelButton() const;
    void WireChannels();

    Task<> AutoLogin();
    Task<> QuickPlay();
    Task<> OnLogin();
    void LoginTap();
    static void LoginHykb();
    void LoginSignInWithAppleID();
    /// A channel's id of the player is both account and password.
    void LoginAs(const std::string& id) { RegAndLogin(id, id); }
    Task<> QuickLogin(std::string account, std::string password) {
        return RegAndLogin(std::move(account), std::move(password));
    }
    Task<> RegAndLogin(std::string account, std::string password);

    Task<> Enter(Result login, std::string account, std::string password);
    Task<> UpdateUserData(Result result, std::string account, std::string password) const;
    Task<> Init(std::string token, std::string openId);

    static Task<> CheckUpdate();
    static void DeleteAdAPK();

    Component* loginCom{};
    Button *quikLogin{}, *ohayooQuikLogin{}, *momoyuQuikLogin{}, *tapLogin{}, *appleIdLogin{}, *hykbLogin{};
    Button *loginBtn{}, *regBtn{}, *forgetBtn{};
    /// Page 1 for a channel that has no button of its own.
    Controller* channelCtr{};
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(LoginTapView, (ConsentView), (), (),
                         (loginCom, quikLogin, ohayooQuikLogin, momoyuQuikLogin, tapLogin, appleIdLogin, hykbLogin,
                          loginBtn, regBtn, forgetBtn, channelCtr, roleModel))
};

}  // namespace tavrelle
