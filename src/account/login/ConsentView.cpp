/*
 * Holds back actions until the player has consented to the privacy policy, and checks typed input
 * before it goes to the server. A derived view calls BindPanel once from its OnCreate and passes
 * its buttons through Gate.
 */
#include "account/login/ConsentView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "account/channels/Channel.h"
#include "account/channels/Ohayoo.h"
#include "account/login/AgeTipView.h"
#include "core/application/App.h"
#include "core/application/Channels.h"
#include "platform/engine/system/Device.h"

namespace tavrelle {

bool ConsentView::RequireConsent() {
    if (!UserModel::IsOkPrivacyGlobal()) PopTip("请先阅读隐私政策并勾选同意");
    return UserModel::IsOkPrivacyGlobal();
}

// The order matters: the first pass binds the panel's controls, and the second those inside
// healthCom, before the age button is used.
void ConsentView::BindPanel(const Component* panel) {
    AutoBindGObject(panel);
    okGButton->SetVisible(UserModel::ShowPrivacy());
    priGButton->SetVisible(UserModel::ShowPrivacy());
    okGButton->onClick.Add([this] { userModel->SetOkPrivacy(okGButton->IsSelected()); });
    priGButton->onClick.Add(OpenPrivacyPolicy);

    AutoBindGObject(healthCom);
    for (const char* line : {"ruanzhunhao", "zhuzuoquan"})
        healthCom->GetChild(line)->SetVisible(IsChannel(ChannelID::WeChat));
    ageTipBtn->SetVisible(UserModel::ShowAgeTip());
    ageTipBtn->onClick.Add(AgeTipView::ShowView);
}

void ConsentView::OnActivate() {
    okGButton->SetSelected(userModel->IsOkPrivacy());
    accountInput->SetText("");
    passInput->SetText("");
}

// Consent is tested at each click and not at the wiring, so ticking the box takes effect at once.
void ConsentView::Gate(Button* button, Action action) {
    button->onClick.Add([action = std::move(action)] {
        if (RequireConsent()) action();
    });
}

bool ConsentView::CheckInputs(std::initializer_list<InputCheck> checks) const {
    std::vector<InputCheck> all{{accountInput->Text().empty(), "请输入账号"},
                                {IsShort(accountInput), "账号至少6个字符"}};
    all.insert(all.end(), checks);
    // Several checks may fail together, but one tip shows. An empty account is also too short, and
    // the player sees just the tip for the empty one.
    const auto failed = std::ranges::find_if(all, &InputCheck::fails);
    if (failed != all.end()) PopTip(failed->tip);
    return failed == all.end();
}

void ConsentView::OpenPrivacyPolicy() {
    if (IsChannel(ChannelID::Ohayoo)) return Ohayoo::OpenPersonalPrivacySettingWindow();
    Device::OpenUrl(App::PrivacyUrl());
}

}  // namespace tavrelle
