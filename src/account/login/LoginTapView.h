#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The first screen: every way to log in, and the privacy consent.
class LoginTapView final : public UIComponent {
public:
    static void ShowView() { UIManager::ShowView<LoginTapView>(PkgName::Login, ComName::LoginTap); }

private:
    void OnCreate() override;
    Task<> QuickPlay();
    Task<> RegAndLogin(std::string account, std::string password);
    Task<> Init(std::string token, std::string openId);

    Component* loginCom{};
    Button* quikLogin{};
    Button* okGButton{};
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(LoginTapView, (UIComponent), (), (), (loginCom, quikLogin, okGButton, roleModel))
};

}  // namespace tavrelle
