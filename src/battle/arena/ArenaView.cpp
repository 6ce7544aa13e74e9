/*
 * Runs the arena's main screen: opponents, own rank, remaining challenges, rewards and records.
 * Requests go out through ArenaController, and most answers come back as events, on which the view
 * redraws from ArenaModel and RoleModel. Activation starts the first requests, and Tick repeats
 * the arena and opponent requests while the screen is ticked. The busy flags keep a second request
 * of the same kind from starting before the first has ended.
 */
#include "battle/arena/ArenaView.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include <fmt/format.h>

#include "battle/arena/ArenaController.h"
#include "battle/arena/ArenaFindItem.h"
#include "battle/arena/ArenaRankView.h"
#include "battle/cards/Medal.h"
#include "battle/squad/ArenaSquadView.h"
#include "battle/squad/FightType.h"
#include "core/audio/Sound.h"
#include "core/data/GameEvent.h"
#include "game/rules/tables/SysGlobal.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Time.h"

namespace tavrelle {

namespace {

// Counted from the start of a request, not from its answer.
constexpr float kSecondsBetweenPolls = 60;
constexpr std::size_t kMostOpponents = 4;
constexpr std::string_view kSyncFailed = "竞技场数据同步失败，请尝试重新打开";

}  // namespace

void ArenaView::OnCreate() {
    BattleScreen::OnCreate();
    recordView = &AddComponent<RecordView>(recordCom);
    dayPoint = dayBtn->GetChild("redPoint");
    highPoint = highBtn->GetChild("redPoint");
    list->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<ArenaFindItem>(cell).SetInfo(arenaModel->finds.at(index)).Fresh();
    });

    WireHelp(helpBtn, SysGlobalController::main().areanDesc, {800, 400});
    rankBtn->onClick.Add(ArenaRankView::ShowView);
    changeBtn->onClick.Add([this] { Change(); });
    justBtn->onClick.Add([] { ArenaSquadView::ShowView(FightType::竞技场防守); });
    dayBtn->onClick.Add([this] { RankReward(); });
    highBtn->onClick.Add([this] { HistoryReward(); });
    recordBtn->onClick.Add([this] { GetRecords(); });
}

void ArenaView::OnActivate() {
    BattleScreen::OnActivate();
    recordCom->SetVisible(false);
    Listen(GameEvent::arenaMyInfo, &ArenaView::OnArenaMyInfo);
    Listen(GameEvent::arebaFind, &ArenaView::OnArebaFind);
    Listen(GameEvent::roleChange, &ArenaView::OnRoleChange);
    CallAll();
    FreshTimes();
    FreshDayPoint();
    FreshHighPoint();
    // An empty text is still a given text, so both descriptions stay blank until OnArenaMyInfo
    // fills them from the model.
    FreshDayRewardDesc("");
    FreshHighRewardDesc("");
}

void ArenaView::Tick() {
    // The countdown stands still while a request is under way, so a slow answer cannot start
    // another poll.
    if (GetArenaing) return;
    timeGetArena -= Time::Delta();
    if (timeGetArena > 0) return;
    GetArena();
    Change();
}

Task<> ArenaView::CallAll() {
    // These two are not awaited, so neither holds up the other or the squad check below.
    GetArena();
    Change();
    if (arenaModel->IsUpdateDefSquad()) co_await UpdateArena();
}

Task<> ArenaView::GetArena() {
    if (GetArenaing) co_return;
    // Reset before the request is sent, so a failed one also waits the full 60 seconds before Tick
    // tries again.
    timeGetArena = kSecondsBetweenPolls;
    // Lives in the coroutine across the co_await, so the flag stays set until the answer has been
    // handled.
    const ScopedFlag busy(GetArenaing);
    if (!(co_await ArenaController::GetArena()).IsOk()) PopRedTip(kSyncFailed);
}

Task<> ArenaView::Change() {
    // The button, Tick and CallAll can each ask for opponents; a call made while one is pending
    // simply ends.
    if (Changing) co_return;
    const ScopedFlag busy(Changing);
    co_await ArenaController::Change();
}

Task<> ArenaView::UpdateArena() {
    if (UpdateArenaing) co_return;
    const ScopedFlag busy(UpdateArenaing);
    if (!(co_await ArenaController::UpdateArena()).IsOk()) PopRedTip(kSyncFailed);
}

Task<> ArenaView::GetRecords() {
    if (!(co_await ArenaController::GetRecords()).IsOk()) co_return;
    // The panel is shown only after a successful answer; on failure it stays as it was.
    recordCom->SetVisible(true);
    recordView->Fresh();
}

Task<> ArenaView::RankReward() {
    // Decided from the client's own state, so a reward that is not due costs no request.
    if (!arenaModel->HasDayReward()) co_return PopTip("今日竞技场名次奖励已领取");
    if ((co_await ArenaController::RankReward()).IsOk()) PlayEffect(Sound::kClaim);
}

Task<> ArenaView::HistoryReward() {
    // With jjcRankRd at 1 no better rank is possible, hence the separate message for a player who
    // has claimed the top reward.
    if (!arenaModel->HasHighReward())
        co_return PopTip(roleModel->main.jjcRankRd == 1 ? "已经领取第一名奖励，没有更高奖励了。"
                                                        : "暂无最高名次奖励，请提升名次");
    if (!(co_await ArenaController::HistoryReward()).IsOk()) co_return;
    PlayEffect(Sound::kClaim);
    // OnRoleChange does not refresh this point, so it is done here; the day point is refreshed
    // there when jjcLastTime changes.
    FreshHighPoint();
}

void ArenaView::OnArenaMyInfo(const JsonValue& /*data*/) const {
    Medal::Show(colorCtr, rank, arenaModel->main.r);
    Medal::Show(colorHighCtr, rankHigh, roleModel->main.jjcRankHigh);
    FreshDayRewardDesc();
    FreshHighRewardDesc();
}

void ArenaView::OnArebaFind(const JsonValue& /*data*/) const {
    // Six finds give four cards and three give three. The model has sorted them, so the best ranks
    // are kept.
    list->SetNumItems(std::min(arenaModel->finds.size(), kMostOpponents));
}

void ArenaView::OnRoleChange(const JsonValue& data) const {
    if (JsonDataExtension::ContainKey(data, "jjcNum")) FreshTimes();
    // Either key is enough. A change without them leaves the day point as it is.
    if (JsonDataExtension::ContainKey(data, "jjcLastTime") || JsonDataExtension::ContainKey(data, "lastWee6Time"))
        FreshDayPoint();
}

void ArenaView::FreshTimes() const {
    // With 3 of 5 left the text reads 3/5, the 3 in green; at none left it is a red 0.
    times->SetText(fmt::format("{0}/{1}", Left(roleModel->main.jjcNum), SysGlobalController::main().jjcNum));
}

void ArenaView::FreshDayPoint() const {
    dayPoint->SetVisible(arenaModel->HasDayReward());
    // The description follows the point, so its text may be set while it is hidden.
    dayGetDesc->SetVisible(dayPoint->IsVisible());
}

void ArenaView::FreshHighPoint() const {
    highPoint->SetVisible(arenaModel->HasHighReward());
    highGetDesc->SetVisible(highPoint->IsVisible());
}

void ArenaView::FreshDayRewardDesc(const std::optional<std::string>& text) const {
    // The model's description is built even when a text is given, because value_or evaluates its
    // argument first.
    dayGetDesc->SetText(text.value_or(arenaModel->GetDayRankRewardDesc()));
}

void ArenaView::FreshHighRewardDesc(const std::optional<std::string>& text) const {
    highGetDesc->SetText(text.value_or(arenaModel->GetHighRankRewardDesc()));
}

}  // namespace tavrelle
