#pragma once

#include <boost/describe/class.hpp>

#include "account/forms/AccountForm.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Changes a password: the second input holds the old one, the third the new.
class PasswordView final : public AccountForm {
public:
    static void ShowView() { UIManager::ShowView<PasswordView>(PkgName::Login, ComName::Password); }

private:
    void OnCreate() override { BindForm(passCom); }
    Task<> OnConfirm() override;

    Component* passCom{};

    BOOST_DESCRIBE_CLASS(PasswordView, (AccountForm), (), (), (passCom))
};

}  // namespace tavrelle
