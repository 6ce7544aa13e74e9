/*
 * Wires a consent screen: the toggle starts from the stored privacy consent and each click on it
 * writes the new state back, with no confirming step.
 */
#include "account/login/LoginView.h"

#include "account/login/ConsentView.h"
#include "core/application/App.h"
#include "platform/engine/system/Device.h"

namespace tavrelle {

void LoginView::OnCreate() {
    okGButton->SetSelected(userModel->IsOkPrivacy());
    okGButton->onClick.Add([this] { userModel->SetOkPrivacy(okGButton->IsSelected()); });
    priGButton->onClick.Add([] { Device::OpenUrl(App::PrivacyUrl()); });
    enterBtn->onClick.Add(ConsentView::RequireConsent);
    exitBtn->onClick.Add([] { Device::Quit(); });
}

}  // namespace tavrelle
