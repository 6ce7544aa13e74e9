#pragma once

#include <cstddef>
#include <initializer_list>

#include <boost/describe/class.hpp>

#include "account/users/UserModel.h"
#include "core/text/StringExtension.h"
#include "platform/engine/run/Action.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextInput.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// What the login screen and the account forms share: the privacy consent, the health notice and the input checks.
class ConsentView : public UIComponent {
public:
    static constexpr std::size_t kShortestInput = 6;

    /// Whether the player has consented; asks for it in a tip when not.
    static bool RequireConsent();

protected:
    struct InputCheck {
        bool fails;
        const char* tip;
    };

    /// Binds the members of the inner component too, and wires the consent and the health notice.
    void BindPanel(const Component* panel);
    void OnActivate() override;
    /// Makes a button act only with consent.
    static void Gate(Button* button, Action action);

    /// Checks the account input and then these, in order; the first that fails shows its tip.
    bool CheckInputs(std::initializer_list<InputCheck> checks) const;
    static bool IsShort(const TextInput* input) { return StringExtension::Length(input->Text()) < kShortestInput; }

    TextInput *accountInput{}, *passInput{};
    UserModel* userModel{};

private:
    static void OpenPrivacyPolicy();

    Component* healthCom{};
    Button *okGButton{}, *priGButton{}, *ageTipBtn{};

    BOOST_DESCRIBE_CLASS(ConsentView, (UIComponent), (), (accountInput, passInput, userModel),
                         (healthCom, okGButton, priGButton, ageTipBtn))
};

}  // namespace tavrelle
