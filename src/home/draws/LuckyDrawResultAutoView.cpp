/*
 * Repeats single draws from one pool until a chosen count is reached, the player stops, payment
 * fails or a request fails. Each Step() makes one draw, shows it and schedules the next through a
 * delay, so button taps are handled in between. The stop flag is the one signal that ends a run,
 * and each of these endings goes through ResetData(), which returns the buttons to the idle page.
 */
#include "home/draws/LuckyDrawResultAutoView.h"

#include <utility>

#include <fmt/format.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/net/Result.h"
#include "game/RoleController.h"
#include "game/RoleModel.h"
#include "home/draws/Draws.h"
#include "home/draws/LuckyDrawResultItem.h"
#include "platform/engine/system/Preferences.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

namespace {

constexpr const char* kSkipKey = "SKIP";
constexpr float kSecondsBetweenDraws = 0.5F;

}  // namespace

void LuckyDrawResultAutoView::ShowView(std::shared_ptr<LuckyDraw> lucky, const std::vector<LuckyDrawItem>& list) {
    auto& overlay = UIManager::ShowView<LuckyDrawResultAutoView>(PkgName::Main, ComName::LuckyDrawResultAuto, false);
    if (overlay.SetOutcome(std::move(lucky), list)) overlay.Show();
}

void LuckyDrawResultAutoView::OnCreate() {
    DrawOutcomeView::OnCreate();
    auto5Btn->onClick.Add([this] { TryLuckyDraw(5); });
    auto10Btn->onClick.Add([this] { TryLuckyDraw(10); });
    auto20Btn->onClick.Add([this] { TryLuckyDraw(20); });
    // Zero stands for as many draws as the player can pay for.
    autoAllBtn->onClick.Add([this] { TryLuckyDraw(0); });
    stopBtn->onClick.Add([this] { stop = true; });
    skipBtn->onClick.Add([this] { SetSkip(!skip); });
    backBtn->onClick.Add([this] { Close(); });
    // The renderer reads action when a cell is drawn, not when this is set up, so ShowOutcome()
    // can switch it between draws.
    list->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<LuckyDrawResultItem>(cell).SetIndex(action, false).SetInfo(result.at(index)).Fresh();
    });
}

void LuckyDrawResultAutoView::OnActivate() {
    SetSkip(Preferences::GetInt(kSkipKey) > 0);
    // Comes before ShowOutcome(), which prints curNum, so that a reopened view starts counting
    // from 0.
    ResetData();
    FreshHeading();
    ShowOutcome(LuckyDrawResultItem::kAtOnce, std::to_string(luckyDraw->ouValue));
}

void LuckyDrawResultAutoView::OnDeactivate() {
    UIComponent::OnDeactivate();
    // A logout can close the view in the middle of a run, which must not go on spending unseen.
    stop = true;
}

void LuckyDrawResultAutoView::ResetData() {
    stop = true;
    curNum = 0;
    // Recomputed after every run, because the draws have used up some of the resource.
    maxNum = Affordable();
    viewCtr->Select(Page::Idle);
}

void LuckyDrawResultAutoView::TryLuckyDraw(int count) {
    // Requests above the limit are cut down to it: with 7 affordable, 5 stays 5, while 20 and 0
    // both become 7.
    totalNum = count != 0 && count <= maxNum ? count : maxNum;
    if (totalNum < 1) return PopTip("资源不足");
    stop = false;
    Step();
}

Task<> LuckyDrawResultAutoView::Step() {
    // Checked again before every draw, since the delay leaves time to stop and each draw lowers
    // what is left to pay with.
    if (stop || curNum >= totalNum || !Draws::CanPay(*pool)) co_return ResetData();
    viewCtr->Select(Page::Running);
    const Result reply = co_await RoleController::LuckyDraw(pool->sysId, false);
    if (!reply.IsOk()) {
        PopTip("网络异常，请重试");
        co_return ResetData();
    }

    // Counted only after a successful reply, so a failed request does not use up one of the run's
    // draws.
    ++curNum;
    result = RoleModel::LuckyDrawResult(reply.GetData(GameEvent::luckyDrawResult));
    // The luck value is taken from the first pool in the reply; with none, the text is left blank.
    const auto pools = JsonDataExtension::Elements(reply.GetData(GameEvent::luckyDrawChange));
    // All the cells pop in at once, so that the sound locks let one sound of each kind through.
    ShowOutcome(0, pools.empty() ? "" : JsonDataExtension::Text(JsonDataExtension::GetValue(pools.front(), "ouValue")));
    // A stop tapped during the request takes effect only here, so the draw already made is still
    // shown.
    if (stop) co_return ResetData();
    Delay(skip ? 0 : kSecondsBetweenDraws, [this] { Step(); });
}

void LuckyDrawResultAutoView::ShowOutcome(int revealIndex, const std::string& luck) {
    // Set before ShowResult(), whose renderer passes it to the cells in view.
    action = revealIndex;
    ShowResult();
    // Cells scrolled to later are simply there.
    action = LuckyDrawResultItem::kAtOnce;
    ouValue->SetText(luck);
    times->SetText(fmt::format("连抽次数:{0}/{1}", curNum, totalNum));
}

void LuckyDrawResultAutoView::SetSkip(bool value) {
    skip = value;
    // Also runs when the view opens, where it writes back the value just read as 0 or 1.
    Preferences::SetInt(kSkipKey, skip);
    skipBtn->SetTitle(skip ? "跳过动画:是" : "跳过动画:否");
}

}  // namespace tavrelle
