/*
 * Runs the screen on which the player draws from the gold, diamond and jade pools. OnCreate ties
 * each button to a pool id, and OnActivate subscribes to changes and paints everything. Draws go
 * out through Draws::Draw, and the free-draw panels are repainted when luckyDrawChange names their
 * pool. Each free panel is a small state machine, run by FreshFreeUI and CountDown: used up, ready
 * or cooling down, with a one-second timer in the last state. Hot heroes and daily tasks are read
 * from the role model and the task table whenever their cells are drawn.
 */
#include "home/draws/LuckyDrawView.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/application/Slots.h"
#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/text/FormulaExtension.h"
#include "core/time/TimeExtenstion.h"
#include "game/RoleController.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "home/cards/HeroLowItem.h"
#include "home/draws/DailyItem.h"
#include "home/draws/Draws.h"
#include "platform/engine/run/Action.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

void LuckyDrawView::OnCreate() {
    for (const Component* panel : {goldCom, diaCom, stoneCom, dailyCom}) AutoBindGObject(panel);
    // Copies the controller and text pointers as they are now. They start out null, so this has to
    // come after the binding that fills them.
    freeGoldDraw = {DrawPool::kFreeGold, viewCtrGold, freeTimesGold, freeTimeGold};
    freeDiaDraw = {DrawPool::kFreeDiamond, viewCtrDia, freeTimesDia, freeTimeDia};

    WireOdds(goldProBtn, goldCom, DrawPool::kFreeGold);
    WireFreeDraw(freeBtnGold, DrawPool::kFreeGold);
    WireDraw(singleBtnGold, DrawPool::kSingleGold);
    WireDraw(tenBtnGold, DrawPool::kTenGold);
    WireOdds(diaProBtn, diaCom, DrawPool::kFreeDiamond);
    WireFreeDraw(freeBtnDia, DrawPool::kFreeDiamond);
    WireDraw(singleBtnDia, DrawPool::kSingleDiamond);
    WireDraw(tenBtnDia, DrawPool::kTenDiamond);
    // No free draw is wired for this panel, so its odds text comes from the single-draw pool
    // instead.
    WireOdds(stoneProBtn, stoneCom, DrawPool::kSingleJade);
    WireDraw(singleBtnStone, DrawPool::kSingleJade);
    WireDraw(tenBtnStone, DrawPool::kTenJade);

    backBtn->onClick.Add([] { PopView(); });
    freshHotBtn->onClick.Add([this] { OnFreshHot(); });
    luckRankBtn->onClick.Add([] { Call(Slots::Get().openLuckBoard); });
    unluckRankBtn->onClick.Add([] { Call(Slots::Get().openUnluckBoard); });
    normalList->SetVirtual();
    // Looks up the hot heroes again for each cell, so the list's item count must not exceed the
    // size of `normals`, or at() throws.
    normalList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<HeroLowItem>(cell).SetHeroId(HotHeroes().normals.at(index)).Fresh();
    });
    dailyList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<DailyItem>(cell).SetConfig(*SysTaskController::GetList().at(index)).Fresh();
    });
}

void LuckyDrawView::OnActivate() {
    Listen(GameEvent::luckyDrawChange, &LuckyDrawView::OnLuckyDrawChange);
    Listen(GameEvent::dailyRewardChange, &LuckyDrawView::Fresh);
    Fresh();
}

void LuckyDrawView::WireOdds(Button* button, Component* panel, int poolId) const {
    const SysLuckyDraw* pool = SysLuckyDrawController::GetBySysId(poolId);
    // The handler keeps the pointer to the table row, so the row has to stay in place as long as
    // the button can be clicked.
    if (pool) button->onClick.Add([panel, pool] { TipConfirmView::ShowView(panel, pool->desc); });
}

void LuckyDrawView::WireDraw(Button* button, int poolId) const {
    const SysLuckyDraw* pool = SysLuckyDrawController::GetBySysId(poolId);
    if (pool) button->GetChild<TextField>("price")->SetText(std::to_string(pool->costNum));
    button->onClick.Add([poolId] { Draws::Draw(poolId, true); });
}

void LuckyDrawView::WireFreeDraw(Button* button, int poolId) const {
    button->onClick.Add([this, poolId] {
        // Works out the cooldown at the moment of the click, so the answer does not depend on the
        // page that the panel shows.
        if (CooldownOf(poolId) > 0) return PopTip("冷却中，请稍后再试");
        Draws::Draw(poolId, true);
    });
}

void LuckyDrawView::Fresh() {
    FreshHotNumUI();
    FreshHotHeroUI();
    FreshTask();
    FreshFreeUI(freeGoldDraw);
    FreshFreeUI(freeDiaDraw);
}

void LuckyDrawView::FreshFreeUI(FreeDraw& draw) {
    // Stops the countdown before anything else, because only the last way out of this method
    // should leave one running.
    draw.timer.Kill();
    const SysLuckyDraw* pool = SysLuckyDrawController::GetBySysId(draw.poolId);
    if (!pool) return;
    // Widened to 64 bits before the subtraction. With `freeNum` 3 and one draw made this gives 2,
    // shown as "2/3".
    const std::int64_t left = std::int64_t{pool->freeNum} - roleModel->GetDrawNum(draw.poolId);
    draw.left->SetText(fmt::format("{0}/{1}", left, pool->freeNum));
    // Comes before the cooldown check: with no free draws left, the panel shows that even while a
    // cooldown is still running.
    if (left == 0) return draw.page->Select(FreeDraw::Page::UsedUp);
    if (CooldownOf(draw.poolId) <= 0) return draw.page->Select(FreeDraw::Page::Ready);
    draw.page->Select(FreeDraw::Page::CoolingDown);
    // Keeps a reference to `draw` for as long as the timer runs, so the caller must pass one of
    // the view's own members and not a copy.
    const Action update = [this, &draw] { CountDown(draw); };
    draw.timer = Every(1, update).OnStart(update);
}

void LuckyDrawView::CountDown(FreeDraw& draw) {
    // 61500 milliseconds show as 61 seconds. An end time that lies 2500 milliseconds back gives
    // -2, which is raised to 0.
    const std::int64_t seconds = std::max<std::int64_t>(CooldownOf(draw.poolId) / kSecond, 0);
    draw.countdown->SetText(TimeExtenstion::GetTimeFormatBySecondLow(seconds));
    // FreshFreeUI kills this timer and chooses the panel's page anew.
    if (seconds == 0) FreshFreeUI(draw);
}

Milliseconds LuckyDrawView::CooldownOf(int poolId) const {
    // A pool without a record counts as having no cooldown. A positive result means that the
    // player still has to wait.
    const auto state = roleModel->GetLuckyDraw(poolId);
    return state ? Between(TimeExtenstion::Now(), state->endtime) : 0;
}

void LuckyDrawView::FreshHotNumUI() const {
    freshHotBtn->SetTitle("刷新(" + FormulaExtension::Numdesc(HotHeroes().times) + ")");
}

void LuckyDrawView::FreshHotHeroUI() {
    AddComponent<HeroLowItem>(ssrHeroCom).SetHeroId(HotHeroes().ssr).Fresh();
    // Comes from the same list that the renderer indexes, so no cell asks for a hero beyond its
    // end.
    normalList->SetNumItems(HotHeroes().normals.size());
}

void LuckyDrawView::OnLuckyDrawChange(const JsonValue& data) {
    for (const JsonValue& record : JsonDataExtension::Elements(&data)) {
        // Records of other pools match neither entry and change no panel. The task list below is
        // redrawn once, whatever the data holds.
        for (FreeDraw* draw : {&freeDiaDraw, &freeGoldDraw}) {
            if (JsonBinding::Make<LuckyDraw>(record).sysId == draw->poolId) FreshFreeUI(*draw);
        }
    }
    FreshTask();
}

void LuckyDrawView::OnFreshHot() {
    if (HotHeroes().times <= 0) return PopTip("暂无刷新次数");
    SingleConfirmView::ShowWarn(
        freshHotBtn, roleModel->GetHotBtnDesc(), [this] { FreshHotHero(); }, PopupDirection::Up);
}

Task<> LuckyDrawView::FreshHotHero() {
    // The response is not looked at: both redraws show what the role model holds once the call has
    // come back.
    co_await RoleController::FreshHotHero();
    FreshHotNumUI();
    FreshHotHeroUI();
}

}  // namespace tavrelle
