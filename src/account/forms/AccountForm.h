#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "account/login/ConsentView.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextInput.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// A form with an account and two passwords. A refusal leaves it open with what was typed.
class AccountForm : public ConsentView {
protected:
    void BindForm(const Component* panel);
    virtual Task<> OnConfirm() = 0;
    /// Closes the form and goes back to the login screen.
    virtual void Leave();
    void Succeed(const std::string& tip);
    /// For a new account, whose password is typed twice.
    bool CheckNewAccount() const;

    TextInput* passConInput{};

private:
    void OnActivate() override;

    Button *backBtn{}, *confirmBtn{};

    BOOST_DESCRIBE_CLASS(AccountForm, (ConsentView), (), (passConInput), (backBtn, confirmBtn))
};

}  // namespace tavrelle
