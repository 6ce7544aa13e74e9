/*
 * Declares the registration form, which takes its wiring and checks from AccountForm and adds just
 * the server call.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "account/forms/AccountForm.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Registers an account.
class SignInView final : public AccountForm {
public:
    static void ShowView() { UIManager::ShowView<SignInView>(PkgName::Login, ComName::SignIn); }

private:
    void OnCreate() override { BindForm(signInCom); }
    Task<> OnConfirm() override;

    // The inner panel with the inputs. It must be bound before OnCreate, which passes it to
    // BindForm.
    Component* signInCom{};

    BOOST_DESCRIBE_CLASS(SignInView, (AccountForm), (), (), (signInCom))
};

}  // namespace tavrelle
