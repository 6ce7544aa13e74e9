/*
 * Connects the lower layers to the screens above them and drives start-up and logout. FillSlots
 * only stores functions, so nothing starts until a slot is called. The startUp slot leads to Main,
 * which prepares settings, engine, loaders, UI, models and server hooks in that order and ends in
 * Init, which opens the login screen. Logout returns to that same screen without repeating Main.
 */
#include "app/AppHotfix.h"

#include "account/adverts/ADModel.h"
#include "account/channels/Channel.h"
#include "account/channels/Ohayoo.h"
#include "account/channels/TapTapSDK.h"
#include "account/login/LoginTapView.h"
#include "account/users/UserModel.h"
#include "core/application/AppSettings.h"
#include "core/application/Channels.h"
#include "core/application/EditorExtension.h"
#include "core/application/Slots.h"
#include "core/assets/Loader.h"
#include "core/assets/PoolerManager.h"
#include "core/audio/AudioManager.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "core/time/TimeExtenstion.h"
#include "game/ConfigModel.h"
#include "game/RoleModel.h"
#include "game/rules/tables/SysGlobal.h"
#include "home/draws/LuckyDrawResultView.h"
#include "hub/MainView.h"
#include "platform/android/standins/StandIns.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/system/Device.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/tree/Stage.h"
#include "rewards/mail/EmailModel.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/dialogs/TipView.h"
#include "ui/effects/UIHolder.h"
#include "ui/entities/ETManager.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

void AppHotfix::FillSlots() {
    Slots& slots = Slots::Get();
    slots.startUp = Main;
    slots.logout = Logout;
    slots.openMainScreen = MainView::ShowView;
    // The main screen is looked up on each call, and the poll does nothing when the lookup finds
    // none.
    slots.pollMail = [] {
        if (auto* mainView = UIManager::GetViewClass<MainView>(ComName::Main)) mainView->UpdateEmailList();
    };
    slots.fetchAgeNotice = Ohayoo::FetchAgeLimitTips;
    slots.openDrawResult = LuckyDrawResultView::ShowView;
}

void AppHotfix::Main() {
    Log::SetEnabled(EditorExtension::isEditor());
    // Settings come before the steps that read them, such as the verification address built from
    // gameServer() below.
    AppSettings::InitOrReset();
    ConfigureEngine();
    AudioManager::OnLoad(Loader::LoadAsset<Object>);
    AudioManager::OnLoadAsync(Loader::LoadAssetAsync<Object>);
    PoolerManager::OnLoad(Loader::LoadAsset<Object>);
    PoolerManager::OnLoadAsync(Loader::LoadAssetAsync<Object>);
    UIManager::Init();
    UIManager::OnPopTip(TipView::ShowView);
    UIManager::OnTouch(UIHolder::OnTouch);
    ETManager::Init();
    AddModels();
    // The models are added just before this. Logout calls Init again but not AddModels, so each
    // model is added once in a run of Main.
    GameModel::Init();
    HookServerCalls();
    StandIns::Install({AppSettings::gameServer() + "/Ad/verifyClient", SysGlobalController::main().adSecurityKey});
    Init();
}

void AppHotfix::Init() {
    // The TapTap SDK starts before the login screen opens, while the Ohayoo ball is created after
    // it.
    if (IsChannel(ChannelID::TapTap)) TapTapSDK::Init();
    LoginTapView::ShowView();
    if (IsChannel(ChannelID::Ohayoo)) Ohayoo::CreateBall();
}

void AppHotfix::Logout() {
    TapTapSDK::Logout();
    GameModel::Init();
    // Views, stack and popups are cleared before the login screen is shown; in the reverse order
    // the new screen would be exposed to the same clearing.
    UIManager::CloseAllView();
    UIManager::PopAllView(UIManager::kMainStack);
    // A bubble left open would act for a player who has gone.
    Stage::Root().HidePopups();
    LoginTapView::ShowView();
}

void AppHotfix::ConfigureEngine() {
    Device::Settings& device = Device::GetSettings();
    device.neverSleep = true;
    device.targetFrameRate = kFramesPerSecond;
    device.multiTouch = false;
    // Client sets isEditor from the authoring option, so an authoring run turns safe mode off and
    // a normal run turns it on.
    Tween::SetSafeMode(!EditorExtension::isEditor());
}

/// A push reaches the models in this order.
void AppHotfix::AddModels() {
    GameModel::Add<UserModel>();
    GameModel::Add<ConfigModel>();
    GameModel::Add<RoleModel>();
    GameModel::Add<ADModel>();
    GameModel::Add<EmailModel>();
}

// Must run before Init opens the login screen, so that requests made from there already find their
// time, message and loading callbacks.
void AppHotfix::HookServerCalls() {
    BaseController::OnTime(TimeExtenstion::SetTimeOffset);
    BaseController::OnMsg(UIManager::PopTip);
    BaseController::OnOpenUI(LoadingView::ShowView);
    BaseController::OnCloseUI(LoadingView::HideView);
}

}  // namespace tavrelle
