/*
 * Repeats one dungeon run until the wanted number is made, the player stops it or a call fails.
 * TrySweep fixes the number and clears the stop flag, Step makes one run and schedules the next,
 * and ResetData returns to the idle page and works out again how many runs can be paid for. A run
 * is three server calls that build on each other: send the lineup, speed it up, claim it.
 */
#include "home/dispatch/dungeons/FuBenAutoView.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/storage/LocalData.h"
#include "game/RoleController.h"
#include "game/rules/tables/SpeedUpCard.h"
#include "platform/engine/window/Input.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

namespace {

constexpr const char* kUseAdFreeKey = "USEADFREE";
constexpr float kSecondsBetweenRuns = 0.1F;

}  // namespace

void FuBenAutoView::ShowView(int speedUpId, int fubenId, Lineup heroes) {
    const SysFuBen* dungeon = SysFuBenController::GetBySysId(fubenId);
    if (!dungeon) return;
    auto& overlay = UIManager::ShowView<FuBenAutoView>(PkgName::Main, ComName::FuBenAuto, false);
    // OnActivate reads the dungeon and the lineup without a check, so the fields are filled before
    // Show.
    overlay.config = dungeon;
    overlay.autoSpeedUpId = speedUpId;
    overlay.autoHeroes = std::move(heroes);
    overlay.Show();
}

void FuBenAutoView::OnCreate() {
    LineupPreviewView::OnCreate();
    resourceItem = &AddComponent<ResourceItem>(resultCom, false);
    closeBtn->SetVisible(false);
    backBtn->onClick.Add([this] { Close(); });
    useAdFreeBtn->onClick.Add([this] { SetUseAdFree(!useAdFree); });
    for (const auto& [button, count] : {std::pair{auto5Btn, 5}, {auto10Btn, 10}, {auto20Btn, 20}, {autoAllBtn, 0}})
        button->onClick.Add([this, runs = count] { TrySweep(runs); });
    // The next run's busy overlay may cover the button before the finger is lifted.
    stopBtn->onTouchBegin.Add([this](const PointerEvent&) { stop = true; });
}

void FuBenAutoView::OnActivate() {
    title->SetText(config->name);
    sceneCtr->SetSelectedIndex(config->index);
    Preview(*config, autoHeroes);
    // This also runs ResetData, which needs the dungeon and the card id to work out maxNum.
    SetUseAdFree(LocalData::GetInt(kUseAdFreeKey) > 0);
}

void FuBenAutoView::OnDeactivate() {
    UIComponent::OnDeactivate();
    // A logout can close the view in the middle of a sweep, which must not go on spending unseen.
    stop = true;
}

void FuBenAutoView::SetUseAdFree(bool value) {
    useAdFree = value;
    LocalData::SetInt(kUseAdFreeKey, useAdFree);
    useAdFreeBtn->SetTitle(useAdFree ? "双倍领取:是" : "双倍领取:否");
    ResetData();
}

void FuBenAutoView::ResetData() {
    const SpeedUpCard* card = SpeedUpCard::Of(autoSpeedUpId);
    // 10 cards at 3 a run pay for 3 runs; with double claims and 2 coupons, only 2 remain. A card
    // id that the table lacks counts as one a run, and a price of 0 gives no runs instead of a
    // division by zero.
    const int perRun = card ? card->PerRun(*config) : 1;
    const int runs = perRun > 0 ? roleModel->GetItemNum(autoSpeedUpId) / perRun : 0;
    maxNum = useAdFree ? std::min(runs, roleModel->GetAdFree()) : runs;
    curNum = 0;
    stop = true;
    viewCtr->Select(Page::Idle);
    FreshCards();
}

void FuBenAutoView::TrySweep(int count) {
    // With maxNum at 7, a request for 5 makes 5, while a request for 10 or for 0 makes 7.
    totalNum = count == 0 ? maxNum : std::min(count, maxNum);
    if (totalNum < 1) return PopRedTip(useAdFree ? "加速卡或广告券不足" : "加速卡不足");
    stop = false;
    Step();
}

Task<> FuBenAutoView::Step() {
    if (stop || curNum >= totalNum) co_return ResetData();
    viewCtr->Select(Page::Running);
    const bool completed = co_await Run();
    // This check comes before the result is looked at, because Run also returns false when the
    // view was closed, and that calls for no error tip.
    if (!view->IsShown()) co_return;
    if (!completed) {
        PopRedTip("扫荡异常，请重试");
        Close();
        co_return ResetData();
    }
    times->SetText(fmt::format("扫荡次数:{0}/{1}", ++curNum, totalNum));
    // Run does not look at the stop flag, so a press in the middle lets the current run be claimed
    // and counted before the sweep ends here.
    if (stop) co_return ResetData();
    Delay(kSecondsBetweenRuns, [this] {
        FreshCards();
        Step();
    });
}

Task<bool> FuBenAutoView::Run() const {
    const int autoFuBenId = config->sysId;
    // The view is checked after each of the first two calls, so that closing it during the
    // dispatch spends no cards.
    if (!(co_await RoleController::FubenSend(autoFuBenId, autoHeroes)).IsOk() || !view->IsShown()) co_return false;
    if (!(co_await RoleController::SpeedUpAll(autoFuBenId, autoSpeedUpId)).IsOk() || !view->IsShown()) co_return false;
    co_return (co_await RoleController::GetFuben(autoFuBenId, useAdFree)).IsOk();
}

}  // namespace tavrelle
