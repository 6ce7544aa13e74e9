/*
 * Lets the player fill five slots from a list of candidates and sends the result to a squad, a
 * dungeon or a sweep. The value of fubenId decides where the previous lineup comes from, which
 * sort orders are offered and which request goes out. A hero moves between unSendHeroes and
 * sendedHeroes together with its slot in selectedHeroes, so AddHero() and RemoveHero() change all
 * three. Cells hear of such a change through the sendChange broadcast.
 */
#include "home/dispatch/lineup/SendView.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "core/data/GameEvent.h"
#include "core/events/EventCenter.h"
#include "core/storage/LocalData.h"
#include "game/RoleController.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysRole.h"
#include "home/dispatch/dungeons/FuBenAutoView.h"
#include "home/dispatch/lineup/SavedLineups.h"
#include "home/dispatch/lineup/SendItem.h"
#include "home/dispatch/lineup/SendSelectItem.h"
#include "platform/engine/run/Action.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/SingleConfirmView.h"

namespace tavrelle {

namespace {

// These values index kSortTitles and are also stored on the device, so renumbering them would
// change the meaning of a saved choice.
constexpr int kById = 0, kByIncome = 1, kSsrFirst = 2, kNormalFirst = 3;
constexpr std::array kSortTitles{"按序号排序", "按收益排序", "按天罡排序", "按地煞排序"};

/// Where a quality comes in a sort order.
int GroupOf(int quality, int sortType) {
    // SSR comes first and normal last, with the other qualities between them.
    if (sortType == kSsrFirst) return quality == Quality::kSsr ? 0 : quality == Quality::kNormal ? 2 : 1;
    // This is not the mirror of the order above: normal is 0, SSR is 1 and the other qualities
    // come last.
    if (sortType == kNormalFirst) return quality == Quality::kNormal ? 0 : quality == Quality::kSsr ? 1 : 2;
    return 0;
}

}  // namespace

void SendView::ShowView(int target, int speedUpId) {
    auto& picker = UIManager::PushView<SendView>(PkgName::Main, ComName::Send, {}, false);
    // OnActivate() reads fubenId to choose candidates, lineup and sort key, so the fields are
    // filled in before Show().
    picker.fubenId = target;
    picker.autoSaoDangSpeedUpId = speedUpId;
    fubenCfg() = SysFuBenController::GetBySysId(target);
    picker.Show();
}

void SendView::Save(int dungeonId, const Lineup& heroes) {
    SavedLineups::Save(std::to_string(dungeonId), heroes);
}

std::vector<int> SendView::Get(int dungeonId) {
    return SavedLineups::Get(std::to_string(dungeonId));
}

void SendView::AddHero(int sysId, bool redraw) {
    if (!IsCanSend(sysId)) return;
    // With all five slots taken, find() reaches the end and the hero stays free.
    if (const auto slot = std::ranges::find(selectedHeroes, 0); slot != selectedHeroes.end()) {
        *slot = sysId;
        std::erase(unSendHeroes, sysId);
        sendedHeroes.push_back(sysId);
    }
    if (redraw) Announce(sysId);
}

void SendView::RemoveHero(int sysId) {
    const auto slot = std::ranges::find(selectedHeroes, sysId);
    if (slot == selectedHeroes.end() || std::erase(sendedHeroes, sysId) == 0) return;
    *slot = 0;
    unSendHeroes.push_back(sysId);
    Announce(sysId);
}

void SendView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    sortBtn->onClick.Add([this] { NextSortType(); });
    sendBtn->onClick.Add([this] { OnSend(); });
    selectedList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<SendSelectItem>(cell).SetInfo(selectedHeroes.at(index)).Fresh();
    });
    list->SetVirtual();
    list->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<SendItem>(cell).SetInfo(allHero.at(index)).Fresh(); });
}

void SendView::OnActivate() {
    // InFiveSlots() pads the empty list to five zeros, which AddHero() then fills from the front.
    selectedHeroes = InFiveSlots({});
    unSendHeroes.clear();
    sendedHeroes.clear();
    allHero = roleModel->GetHeroList(fubenId, unSendHeroes, sendedHeroes);
    // Heroes that are no longer free are refused and leave no gap: if only 7 and 9 of 7, 8, 9 are
    // free, they land in slots 0 and 1. Redrawing waits for FreshSlots() below, once for the whole
    // lineup.
    for (const int sysId : LastLineup()) AddHero(sysId, false);

    const int stored = LocalData::GetInt(SortKey());
    sortType = stored >= kById && stored < kNormalFirst ? stored : kNormalFirst;
    Sort();
    list->ScrollToView(0);
    FreshSlots();
}

/// A squad's heroes of the wrong quality are never free, and so drop out.
std::vector<int> SendView::LastLineup() const {
    if (!IsForSquad()) return Get(fubenId);
    return fubenId == RoleModel::kSquad ? roleModel->main.squad : roleModel->main.squad2;
}

void SendView::NextSortType() {
    // Squads cycle through the first two orders only, dungeons through all four.
    if (++sortType > (IsForSquad() ? kByIncome : kNormalFirst)) sortType = kById;
    LocalData::SetInt(SortKey(), sortType);
    Sort();
}

void SendView::Sort() {
    std::ranges::sort(allHero, {}, [this](int sysId) {
        // A hero chosen in this picker is not free either, but must not sink to the end with those
        // busy elsewhere.
        const bool busy = !IsCanSend(sysId) && !ListExtension::Contains(selectedHeroes, sysId);
        const auto hero = sortType == kById ? nullptr : roleModel->GetHero(sysId);
        // Tuples compare from left to right: free before busy, then the quality group, then higher
        // radio and more stars, both negated because the sort is ascending. When sorting by id,
        // hero is null and the middle fields are all 0, so sysId decides; otherwise it settles
        // ties.
        return std::tuple(busy, GroupOf(SysRoleController::QualityOf(sysId), sortType), hero ? -hero->GetRadio() : 0,
                          hero ? -std::int64_t{hero->GetTotalStar()} : 0, sysId);
    });
    sortBtn->SetTitle(kSortTitles.at(sortType));
    list->SetNumItems(allHero.size());
}

void SendView::FreshSlots() const {
    const char* label = !IsForSquad() ? "固定收益:" : fubenId == RoleModel::kSquad ? "每分钟金币:" : "每分钟钻石:";
    selectedList->SetNumItems(selectedHeroes.size());
    rewardText->SetText(label + roleModel->CalcFubenReward(fubenId, selectedHeroes));
}

void SendView::Announce(int sysId) const {
    // The candidates are not sorted again here, so the list does not shift under the player's
    // finger.
    FreshSlots();
    EventCenter::Broadcast(GameEvent::sendChange, sysId);
}

void SendView::OnSend() {
    const Action send = [this] {
        if (autoSaoDangSpeedUpId != 0 && !IsForSquad()) return StartSweep();
        IsForSquad() ? SendSquad(selectedHeroes) : SendToDungeon(fubenId, selectedHeroes);
    };
    const auto emptySlots = std::ranges::count(selectedHeroes, 0);
    // A squad goes out as it stands, even with five zeros, which recalls it. For a dungeon, five
    // heroes go at once, none is refused, and three, say, leave two empty slots and ask for
    // confirmation.
    if (IsForSquad() || emptySlots == 0) return send();
    if (emptySlots == kSquadSize) return PopRedTip("请先增加派遣英雄");
    SingleConfirmView::ShowWarn(sendBtn, "人数不足\n收益较低\n确定派遣?", send, PopupDirection::Up);
}

void SendView::StartSweep() const {
    PopView();
    FuBenAutoView::ShowView(autoSaoDangSpeedUpId, fubenId, selectedHeroes);
    Save(fubenId, selectedHeroes);
}

// The lineup is taken by value so that the coroutine keeps its own copy while it waits for the
// reply, whatever happens to selectedHeroes.
Task<> SendView::SendToDungeon(int dungeonId, Lineup heroes) const {
    // PopView() names no view, so it runs only if the picker is still the one shown when the reply
    // arrives.
    if (!(co_await RoleController::FubenSend(dungeonId, heroes)).IsOk() || !view->IsShown()) co_return;
    PopTip("已派遣");
    PopView();
    Save(dungeonId, heroes);
}

Task<> SendView::SendSquad(Lineup heroes) const {
    const auto change = fubenId == RoleModel::kSquad2 ? RoleController::ChangeSquad2 : RoleController::ChangeSquad;
    if (!(co_await change(heroes)).IsOk() || !view->IsShown()) co_return;
    PopTip(std::ranges::count(heroes, 0) == kSquadSize ? "已召回" : "已派遣");
    PopView();
}

}  // namespace tavrelle
