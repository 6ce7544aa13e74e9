#pragma once

#include <boost/describe/class.hpp>

#include "account/users/UserModel.h"
#include "platform/widgets/controls/Button.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A plain consent screen, for a build that asks before anything else.
class LoginView final : public UIComponent {
public:
    static void ShowView() { UIManager::ShowView<LoginView>(PkgName::Login, ComName::Login); }

private:
    void OnCreate() override;

    Button *enterBtn{}, *exitBtn{}, *okGButton{}, *priGButton{};
    UserModel* userModel{};

    BOOST_DESCRIBE_CLASS(LoginView, (UIComponent), (), (), (enterBtn, exitBtn, okGButton, priGButton, userModel))
};

}  // namespace tavrelle
