#pragma once

#include <boost/describe/class.hpp>

#include "account/forms/AccountForm.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Gives the current login an account and a password of the player's choosing. Its stored record stays as it is.
class BindAccountView final : public AccountForm {
public:
    static void ShowView() { UIManager::ShowView<BindAccountView>(PkgName::Login, ComName::BindAccount); }

private:
    void OnCreate() override { BindForm(signInCom); }
    Task<> OnConfirm() override;
    void Leave() override { Close(); }

    Component* signInCom{};

    BOOST_DESCRIBE_CLASS(BindAccountView, (AccountForm), (), (), (signInCom))
};

}  // namespace tavrelle
