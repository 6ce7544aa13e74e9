/*
 * Wires the settings popup: three switches, a version button that counts taps, and buttons that
 * lead to other windows. SetView does the one-time wiring, and OnActivate refreshes the account
 * texts, the tap count and the switches. The switches keep no state of their own: a tap changes
 * the audio manager or role model, and FreshSwitches reads the result back. Actions that end the
 * visit are wrapped by Leaving, which also hides the popup.
 */
#include "home/settings/SettingView.h"

#include <utility>

#include <fmt/format.h>

#include "account/adverts/AdSdkManager.h"
#include "account/bridge/SdkManager.h"
#include "account/channels/Channel.h"
#include "account/channels/OhayooInfoView.h"
#include "account/forms/BindAccountView.h"
#include "account/forms/CodeView.h"
#include "core/application/App.h"
#include "core/application/Channels.h"
#include "core/application/Slots.h"
#include "core/audio/AudioManager.h"
#include "core/models/GameModel.h"
#include "core/text/StringExtension.h"
#include "ui/dialogs/ConfirmView.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/manager/SortingOrder.h"

namespace tavrelle {

namespace {

constexpr int kTapsForDevicePanel = 5;
constexpr const char* kBound = "已绑定账号";

void ShowSwitch(const Button& button, bool on) {
    // Relies on the button's layout: its first child must be a Component whose first controller
    // has page 0 for on and page 1 for off. The reference cast throws if the child is of another
    // type.
    dynamic_cast<Component&>(*button.Children().front()).Controllers().front()->SetSelectedIndex(on ? 0 : 1);
}

void LogOut() {
    GameModel::Get<UserModel>().Logout();
    Call(Slots::Get().logout);
}

/// A visitor's only credentials are those on the device, which a logout forgets.
void LogOutWithCare() {
    // Account holders go straight out, since OnLogout has already asked them once. A visitor gets
    // this second question, and only its confirmation logs out.
    if (!GameModel::Get<UserModel>().IsVisitor()) return LogOut();
    ConfirmView::ShowView()
        .SetTitle("登出游客账号")
        .SetDesc(StringExtension::Red("确定登出游客账号？\n登出后账号将无法继续登录。"))
        .SetConfirmAction(LogOut);
}

}  // namespace

void SettingView::SetView(Component* component) {
    // Comes first because the lines below already use `view` and the bound buttons.
    UIComponent::SetView(component);
    view->SetSortingOrder(SortingOrder::Popup);
    // On other channels the button only displays the version, so its taps are never counted.
    verBtn->SetTouchable(IsChannel(ChannelID::Ohayoo) || IsChannel(ChannelID::摸摸鱼));
    verBtn->SetTitle(fmt::format("ver:{}", App::bundleVersion));
    viewCtr->Select(IsChannel(ChannelID::Ohayoo)   ? Page::Ohayoo
                    : IsChannel(ChannelID::WeChat) ? Page::WeChat
                                                   : Page::Plain);

    WireSwitch(effectBtn, [] { AudioManager::SetEffectMute(!AudioManager::IsEffectMute()); });
    WireSwitch(musicBtn, [] { AudioManager::SetMusicMute(!AudioManager::IsMusicMute()); });
    WireSwitch(freeAdBtn, [this] { roleModel->SetFreeAdSetting(!roleModel->GetFreeAdSetting()); });
    codeBtn->onClick.Add(Leaving(CodeView::ShowView));
    privateBtn->onClick.Add(Leaving(Ohayoo::OpenPersonalPrivacySettingWindow));
    verBtn->onClick.Add([this] { OnVersion(); });
    qqGroupBtn->onClick.Add([this] { OnQQGroup(); });
    accountBtn->onClick.Add([this] { OnAccount(); });
    logoutBtn->onClick.Add([this] { OnLogout(); });
}

void SettingView::OnActivate() {
    accountBtn->SetTitle(userModel->IsBindAccount() ? kBound : "未绑定账号");
    accountText->SetVisible(userModel->IsBindAccount());
    accountText->SetText(userModel->account);
    // Taps add up within one activation only; reopening the popup starts the count again.
    verClickNum = 0;
    FreshSwitches();
}

void SettingView::WireSwitch(Button* button, Action toggle) const {
    button->onClick.Add([this, toggle = std::move(toggle)] {
        toggle();
        // Redraws from the stored settings after the toggle, so the switch shows what was really
        // saved.
        FreshSwitches();
    });
}

void SettingView::FreshSwitches() const {
    ShowSwitch(*effectBtn, !AudioManager::IsEffectMute());
    ShowSwitch(*musicBtn, !AudioManager::IsMusicMute());
    ShowSwitch(*freeAdBtn, roleModel->GetFreeAdSetting());
}

Action SettingView::Leaving(Action action) const {
    // The action is moved into the closure, which can therefore run long after this call returns.
    // It runs before Hide, so a window that it opens is requested while the popup is still up.
    return [this, action = std::move(action)] {
        action();
        Hide();
    };
}

void SettingView::OnVersion() {
    // Compares for equality, so the fifth tap opens the panel and a sixth or seventh does nothing.
    if (++verClickNum == kTapsForDevicePanel) Call(Leaving(OhayooInfoView::ShowView));
}

void SettingView::OnQQGroup() const {
    const Action join = [] { Yorva::SdkManager::Instance().yorvaTools().JoinQQGroup(App::QQCode()); };
    SingleConfirmView::ShowViewCenter(qqGroupBtn, "确定加入\n官方QQ群?", Leaving(join), PopupDirection::Up);
}

void SettingView::OnAccount() const {
    // A bound account has nothing left to bind, so the tap gives a tip and the popup stays open.
    if (userModel->IsBindAccount()) return PopTip(kBound);
    Call(Leaving(BindAccountView::ShowView));
}

void SettingView::OnLogout() const {
    SingleConfirmView::ShowWarn(logoutBtn, "确定登出?", Leaving(LogOutWithCare), PopupDirection::Up);
}

}  // namespace tavrelle
