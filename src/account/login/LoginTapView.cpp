/*
 * Runs the login screen from the choice of button to the main screen. On activation it looks for
 * an update and tries the saved player, while a button starts a login by password, visitor
 * account, device or channel SDK. Password and saved logins meet in Enter, which stores the
 * account, sets the login and then loads the role through Init. Only a successful Init opens the
 * main screen and closes this view. Work that waits for the key store goes through Busy, so that
 * the player sees why nothing happens.
 */
#include "account/login/LoginTapView.h"

#include <string_view>

#include "account/adverts/AdSdkManager.h"
#include "account/bridge/SdkManager.h"
#include "account/bridge/SdkMessages.h"
#include "account/channels/Channel.h"
#include "account/channels/HYKBSDK.h"
#include "account/channels/MoMoYu.h"
#include "account/channels/Ohayoo.h"
#include "account/channels/TapTapSDK.h"
#include "account/forms/PasswordView.h"
#include "account/forms/SignInView.h"
#include "account/login/UpdateAppView.h"
#include "account/users/PasswordVault.h"
#include "account/users/UpdateController.h"
#include "account/users/UserController.h"
#include "core/application/App.h"
#include "core/application/Channels.h"
#include "core/application/EditorExtension.h"
#include "core/application/Slots.h"
#include "core/net/Http.h"
#include "core/storage/FileHelper.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/scene/Node.h"
#include "ui/dialogs/ConfirmView.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

namespace {

constexpr float kUpdateCheckDelay = 0.1F;
/// As long as a server call waits before its overlay shows.
constexpr float kKeyStoreOverlayDelay = 0.5F;
constexpr auto Field = UserController::Field;
// QuickPlay picks between these two: the first for a locked key store, the second for any other
// reason the accounts can't be read.
constexpr const char* kLockedTip = "保存的账号锁在桌面的密钥环中，解锁密钥环后即可回来";
constexpr const char* kUnreadableTip = "保存的账号的密钥文件无法读取，文件可读后即可回来";

Yorva::UserSdkManager& UserSdk() {
    return Yorva::SdkManager::Instance().userSdk();
}

bool UsesSdks() {
    return !EditorExtension::isEditor();
}

/// Whether the call succeeded and its reply has both texts. A refusal has had its tip already.
bool Brings(const Result& result, std::string_view first, std::string_view second) {
    if (!result.IsOk()) return false;
    const bool complete = !Field(result, first).empty() && !Field(result, second).empty();
    if (!complete) UIComponent::PopRedTip("游戏登录失败");
    return complete;
}

/// The busy overlay over whatever waits for the key store, which may be asking the player to unlock it.
Task<> Busy(Task<> work) {
    // Finished work returns here, so the overlay is not even requested when there is nothing to
    // wait for.
    if (work.IsDone()) co_return work.Take();
    LoadingView::ShowView(kKeyStoreOverlayDelay);
    // Takes the overlay down on every way out, also when the work throws.
    const ScopeGuard hide(LoadingView::HideView);
    co_await work;
}

}  // namespace

void LoginTapView::OnCreate() {
    BindPanel(loginCom);
    ShowChannelButton();
    regBtn->onClick.Add([this] {
        Close();
        SignInView::ShowView();
    });
    forgetBtn->onClick.Add([this] {
        Close();
        PasswordView::ShowView();
    });
    Gate(loginBtn, [this] { OnLogin(); });
    Gate(quikLogin, [this] { QuickPlay(); });
    WireChannels();
    // Started with the screen and not at the click, as the SDK has to report the player before its
    // button can log in.
    LoginHykb();
}

// Neither task is awaited, so the update check does not hold up the automatic login.
void LoginTapView::OnActivate() {
    ConsentView::OnActivate();
    CheckUpdate();
    AutoLogin();
    if (EditorExtension::isAndroid) DeleteAdAPK();
}

void LoginTapView::Tick() {
    UserSdk().UpdateSignInWithAppleID();
}

// In the editor this returns after showing the quick login, and the other channel buttons keep the
// visibility they had.
void LoginTapView::ShowChannelButton() const {
    appleIdLogin->SetVisible(UserSdk().IsCurrentPlatformSupported());
    if (!UsesSdks()) return quikLogin->SetVisible(true);
    tapLogin->SetVisible(IsChannel(ChannelID::TapTap));
    hykbLogin->SetVisible(IsChannel(ChannelID::好游快爆));
    ohayooQuikLogin->SetVisible(IsChannel(ChannelID::Ohayoo));
    momoyuQuikLogin->SetVisible(IsChannel(ChannelID::摸摸鱼));
    quikLogin->SetVisible(IsChannel(ChannelID::m4399) || IsChannel(ChannelID::WeChat));
    channelCtr->SetSelectedIndex(IsChannel(ChannelID::WebGL));
}

void LoginTapView::WireChannels() {
    Gate(ohayooQuikLogin, [this] { LoginAs(StringExtension::GetMD5_32(Ohayoo::GetDeviceID())); });
    Gate(momoyuQuikLogin, [this] { LoginAs(StringExtension::GetMD5_32(MoMoYu::GetDeviceID())); });
    Gate(tapLogin, [this] {
        if (UsesSdks()) LoginTap();
    });
    Gate(appleIdLogin, [this] {
        if (UsesSdks()) LoginSignInWithAppleID();
    });
    Gate(hykbLogin, [this] {
        // Until the SDK reports a player who may play, a click just makes sure that the SDK has
        // been added.
        if (UsesSdks()) HYKBSDK::isOk() ? LoginAs(HYKBSDK::userId()) : LoginHykb();
    });
}

// Does nothing without a saved player or without consent. No button is involved, so Gate does not
// cover this path and the consent is tested here.
Task<> LoginTapView::AutoLogin() {
    co_await Busy(userModel->WhenLoaded());
    const auto user = userModel->GetNowUser();
    if (user && userModel->IsOkPrivacy()) co_await RegAndLogin(user->account, user->password);
}

// Tries the sources in order: the saved player, then the locked accounts, and a new visitor last.
// The visitor gets an account and password from the server, which are registered before they are
// used to log in.
Task<> LoginTapView::QuickPlay() {
    // The saved accounts have to be loaded first, or a returning player would look like a new one.
    co_await Busy(userModel->WhenLoaded());
    // The player may have unlocked the key store since, or answers its prompt now.
    if (!userModel->GetNowUser() && userModel->WhyLocked()) co_await Busy(userModel->OpenLockedUsers());
    if (userModel->GetNowUser()) co_return co_await AutoLogin();
    // A new visitor would take the place of the player whose account waits for its key.
    if (const auto why = userModel->WhyLocked())
        co_return UIManager::PopTip(*why == PasswordVault::Miss::Locked ? kLockedTip : kUnreadableTip);
    const Result visitor = co_await UserController::VGet();
    if (!Brings(visitor, "account", "password")) co_return;
    const std::string account = Field(visitor, "account"), password = Field(visitor, "password");
    if ((co_await UserController::VRegister(account, password)).IsOk()) co_await QuickLogin(account, password);
}

Task<> LoginTapView::OnLogin() {
    // Copied before the call, so that what is stored after the login is what the server accepted,
    // even if the inputs change meanwhile.
    const std::string account = accountInput->Text(), password = passInput->Text();
    if (!CheckInputs({{password.empty(), "请输入密码"}, {IsShort(passInput), "密码至少6个字符"}})) co_return;
    const Result result = co_await UserController::Login(account, password);
    if (!Brings(result, "token", "openId")) co_return;
    // Elsewhere the server's answer is enough. On TapTap the kit must agree first, and as Enter
    // waits for that, a player who is kept out has no account stored by this login.
    if (!IsChannel(ChannelID::TapTap) || !UsesSdks()) co_return co_await Enter(result, account, password);

    const std::string third = Field(result, "third");
    // NOLINTNEXTLINE(*-coroutine-parameters): the check takes the lambda for the coroutine.
    const auto enter = [=, this](const auto&...) { Enter(result, account, password); };
    // The kit gets the third-party id if there is one. With an empty third and openId "42" it is
    // asked about "42".
    TapTapSDK::Startup(true, third.empty() ? Field(result, "openId") : third, enter);
}

void LoginTapView::LoginTap() {
    if (IsChannel(ChannelID::TapTap))
        TapTapSDK::Login([this](const std::string& unionid, const std::string& /*openid*/) { LoginAs(unionid); });
}

// Adds the SDK to the app's node at most once, however often the screen is created or the button
// clicked. Being on that node, it does not depend on this view.
void LoginTapView::LoginHykb() {
    Node* app = App::Instance().GetNode();
    if (IsChannel(ChannelID::好游快爆) && !app->GetBehaviour<HYKBSDK>()) app->AddBehaviour<HYKBSDK>();
}

void LoginTapView::LoginSignInWithAppleID() {
    UserSdk().LoginSignInWithAppleID([this](bool loggedIn, const std::string& idOrMessage) {
        // The text is an id only after a successful login; otherwise it is the message to show.
        if (!loggedIn) return PopRedTip(idOrMessage);
        if (!UsesSdks()) return LoginAs(idOrMessage);
        TapTapSDK::Startup(true, idOrMessage, [this, idOrMessage](const auto&...) { LoginAs(idOrMessage); });
    });
}

// Taken by value, as the coroutine outlives the call and the retry needs both texts. A refusal and
// an incomplete reply both lead to the dialog, and each confirmation tries the same account again.
Task<> LoginTapView::RegAndLogin(std::string account, std::string password) {
    const Result result = co_await UserController::RegAndLogin(account, password);
    if (Brings(result, "token", "openId")) co_return co_await Enter(result, account, password);
    // NOLINTNEXTLINE(*-coroutine-parameters): the check takes the lambda for the coroutine.
    ConfirmView::ShowView().SetTitle("游戏登录失败").SetDesc("重新尝试登录？").SetConfirmAction([=, this] {
        RegAndLogin(account, password);
    });
}

// The account is stored before the role loads, so it is kept even when Init fails. By-value
// parameters matter here too, since OnLogin starts this from a callback without awaiting it.
Task<> LoginTapView::Enter(Result login, std::string account, std::string password) {
    co_await UpdateUserData(login, account, password);
    co_await Init(Field(login, "token"), Field(login, "openId"));
}

Task<> LoginTapView::UpdateUserData(Result result, std::string account, std::string password) const {
    co_await Busy(userModel->UpdateUsers(account, password));
    userModel->SetLogin(result);
}

Task<> LoginTapView::Init(std::string token, std::string openId) {
    const bool entered = (co_await RoleController::Init(token, openId)).IsOk();
    // Each step is a chance to keep an account that the device could not keep at the login.
    userModel->KeepUsers();
    if (!entered) co_return;
    // The role model has to know of the login before the main screen opens and reads from it.
    roleModel->OnLogined();
    Call(Slots::Get().openMainScreen);
    Close();
}

Task<> LoginTapView::CheckUpdate() {
    // The web channels always run the newest version.
    if (!UsesSdks() || App::Instance().channelID >= ChannelID::WebGL || !Http::ConnectNetwork()) co_return;
    // The comparison above counts on the web channels standing last in ChannelID, from WebGL on; a
    // new app channel belongs before it.
    co_await Wait::Seconds(kUpdateCheckDelay);
    const Result result = co_await UpdateController::CheckUpdate(App::Instance().publishChannelID);
    // A failed check shows no update view and leaves the login alone.
    if (result.IsOk()) UpdateAppView::ShowView(Field(result, "version"), Field(result, "url"));
}

/// Advert networks leave the installers that they have downloaded here.
void LoginTapView::DeleteAdAPK() {
    FileHelper::DeleteAllFileAsync(FileHelper::DataPath("Download"), true);
}

}  // namespace tavrelle
