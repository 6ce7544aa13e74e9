/*
 * Asks the server again for a coupon that has not come, and moves a dialog from step to step with
 * the outcome. A sync pauses first and then polls until the coupon is there, a call fails, the
 * network drops or the tries run out. If no coupon came, the last step depends on whether the
 * network is up. Closing the view changes the run number, by which a sync still under way sees
 * that it is out of date.
 */
#include "home/claims/MakeUpView.h"

#include "account/channels/Channel.h"
#include "core/application/Channels.h"
#include "core/data/StatusCode.h"
#include "core/net/Http.h"
#include "core/text/FormulaExtension.h"
#include "game/RoleController.h"
#include "platform/engine/run/Wait.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

constexpr int kSyncTries = 10;
constexpr float kSyncPause = 1;

}  // namespace

void MakeUpView::ShowView() {
    if (!IsChannel(ChannelID::摸摸鱼) && !IsChannel(ChannelID::WeChat))
        UIManager::ShowView<MakeUpView>(PkgName::Main, ComName::MakeUp);
}

void MakeUpView::ShowView(const Result& result) {
    if (!Http::ConnectNetwork() || result.code == StatusCode::NoResource) ShowView();
}

void MakeUpView::OnCreate() {
    for (Button* button : {asyncBtn, select1Btn}) button->onClick.Add([this] { Sync(); });
    for (Button* button : {select2Btn, exitBtn}) button->onClick.Add([this] { Close(); });
    makeUpBtn->onClick.Add([this] { Compensate(); });
}

void MakeUpView::OnActivate() {
    stepCtr->Select(Step::Question);
}

void MakeUpView::OnDeactivate() {
    UIComponent::OnDeactivate();
    // A sync compares its own copy of this number after its waits. A plain "closed" flag would not
    // do: reopening the view would clear it, and the old sync would go on beside a new one.
    ++currentRun;
}

Task<> MakeUpView::Sync() {
    const int run = currentRun;
    stepCtr->Select(Step::Syncing);
    co_await Wait::Seconds(kSyncPause);
    if (run != currentRun) co_return;

    LoadingView::ShowView(0);
    const bool arrived = co_await AwaitCoupon(run);
    if (run != currentRun) co_return;
    LoadingView::HideView();

    if (arrived) co_return stepCtr->Select(Step::Arrived);
    // AwaitCoupon returns false for a lost network as well as for a missing coupon, so the network
    // is checked again to pick the step.
    if (!Http::ConnectNetwork()) co_return stepCtr->Select(Step::NoNetwork);
    stepCtr->Select(Step::Missing);
    makeUpBtn->SetTitle("我需要补偿\n(" + FormulaExtension::Numdesc(roleModel->main.makeUpNum) + ")");
}

Task<bool> MakeUpView::AwaitCoupon(int run) const {
    // A round that finds no coupon costs a server call and a pause, so a full sync makes ten calls
    // before it gives up.
    for (int tries = 0; tries < kSyncTries && run == currentRun && Http::ConnectNetwork(); ++tries) {
        if (!(co_await RoleController::GetAdFree()).IsOk()) break;
        if (roleModel->IsGetedAdFree()) co_return true;
        co_await Wait::Seconds(kSyncPause);
    }
    co_return false;
}

Task<> MakeUpView::Compensate() const {
    if (roleModel->main.makeUpNum <= 0) co_return PopTip("今日补偿已用完");
    if ((co_await RoleController::MakeUpNew()).IsOk()) stepCtr->Select(Step::Compensated);
}

}  // namespace tavrelle
