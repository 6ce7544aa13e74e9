/*
 * Counts what waits behind each menu button and announces every recount. Game events lead to the
 * handlers for the keys they affect, and a repeating timer recounts those that change with time
 * alone. All results pass through ChangeMainRedPoint, which stores the count and broadcasts the
 * key; badges then read the count back through the function registered in RegisterListeners.
 */
#include "rewards/badges/RedPointModel.h"

#include <algorithm>
#include <array>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/Milliseconds.h"
#include "core/events/EventCenter.h"
#include "core/time/TimeExtenstion.h"
#include "core/time/TimerManager.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "game/rules/tables/SysTask.h"
#include "rewards/badges/RedPointView.h"

namespace tavrelle {

namespace {

constexpr float kSecondsBetweenRecounts = 5;

/// How long after its last collection a squad is due: as a rule, and when it is to be called only once it is full.
struct SquadPatience {
    // With the gold values, a squad last collected 45 minutes ago is due as a rule (30 minutes),
    // but not when it should be called only once full (24 hours).
    bool IsDue(Milliseconds lastGet, bool onlyWhenFull) const {
        return Between(lastGet, TimeExtenstion::Now()) >= (onlyWhenFull ? full : usual);
    }

    Milliseconds usual, full;
};
constexpr SquadPatience kGoldPatience{30 * kMinute, 24 * kHour}, kDiamondPatience{75 * kMinute, 12 * kHour};

}  // namespace

void RedPointModel::ChangeMainRedPoint(const std::string& key, int count) {
    // The count is stored before the broadcast because listeners receive only the key and read the
    // count back.
    redPointDict[key] = count;
    EventCenter::Broadcast(GameEvent::redPointChange, key);
}

void RedPointModel::FreshMercPoint() {
    const Role& role = roleModel->main;
    // Adds two yes-or-no answers, so the count is 0, 1 or 2.
    const int due = kGoldPatience.IsDue(role.lastGetSquadTime, roleModel->handUpMax) +
                    kDiamondPatience.IsDue(role.lastGetSquadTime2, roleModel->handUpMax2);
    // With neither squad out, the count is 0 however long ago the last collection was.
    ChangeMainRedPoint(佣兵, roleModel->IsHandUp() || roleModel->IsHandUp2() ? due : 0);
}

void RedPointModel::RegisterListeners() {
    BaseModel::RegisterListeners();
    RedPointView::SetRedPointFresh([this](const std::string& key) { return GetRedPoint(key); });
    Listen(GameEvent::dailyRewardChange, &RedPointModel::OnDailyRewardChange);
    Listen(GameEvent::roleChange, &RedPointModel::RoleChange);
    Listen(GameEvent::itemsChange, &RedPointModel::ItemsChange);
    Listen(GameEvent::luckyDrawChange, &RedPointModel::LuckyDrawChange);
    Listen(GameEvent::fubenChange, &RedPointModel::FubenChange);
    Listen(GameEvent::fubenDone, &RedPointModel::FubenChange);
    Listen(GameEvent::heroesChange, &RedPointModel::HeroesChange);
    Listen(GameEvent::achiDone, &RedPointModel::AchiDone);
    for (const GameEvent event : {GameEvent::emailListChange, GameEvent::emailAddChange, GameEvent::emailGetChange,
                                  GameEvent::emailReadChange, GameEvent::emailDeleteChange})
        Listen(event, &RedPointModel::OnEmailChange);
    Listen(GameEvent::goodsChange, &RedPointModel::GoodsChange);

    // Stops an earlier timer first, so registering again does not leave two running.
    timerClock.Kill();
    timerClock = TimerManager::Get().SetIntervalUpdate(kSecondsBetweenRecounts).OnUpdate([this] { OnTick(); });
}

void RedPointModel::OnTick() {
    OnFubenChange();
    FreshWeekReward();
    FreshMercPoint();
    // While both free pools are cooling down, time alone cannot open a free draw, so the scan over
    // the tasks is skipped. A pool without a record does not count as cooling down.
    if (!IsCoolingDown(DrawPool::kFreeGold) || !IsCoolingDown(DrawPool::kFreeDiamond)) OnUpdateCardChange();
}

void RedPointModel::OnDailyRewardChange() {
    ChangeMainRedPoint(每日VIP奖励, roleModel->HasDailyReward());
    OnUpdateCardChange();
}

void RedPointModel::RoleChange(const JsonValue& data) {
    // True when the change record holds at least one of the named fields, so only the keys that
    // depend on changed fields are recounted.
    const auto has = [&](auto... fields) { return (JsonDataExtension::ContainKey(data, fields) || ...); };
    if (has("tableNum")) ChangeMainRedPoint(转盘, roleModel->main.tableNum);
    if (has("nextFreshStar", "luckyStar")) FreshLuckyStar();
    if (has("lastWee6Time")) OnFubenChange();
    if (has("lastWee6Time", "testNum", "lastTestTime", "testScore")) FreshTestPoint();
    if (has("lastWeekTime")) FreshWeekReward();
    if (has("tasks")) OnUpdateCardChange();
    if (has("lastGetSquadTime", "lastGetSquadTime2")) FreshMercPoint();
    if (has("jjcLastTime", "jjcRankHigh", "jjcRankRd"))
        ChangeMainRedPoint(竞技场, arenaModel->HasDayReward() || arenaModel->HasHighReward());
    if (has("bat", "bad")) FreshBossPoint();
    if (has("notices")) ChangeMainRedPoint(公告, roleModel->HasNoticeReward());
    if (has("goodsMap")) GoodsChange(data);
}

void RedPointModel::HeroesChange(const JsonValue& data) {
    FreshAchiPoint();
    FreshBossPoint();
    FreshTestPoint();
    ItemsChange(data);
    // This can only raise the badge. It is cleared by RoleChange, which recounts both arena
    // rewards when an arena field changes.
    if (arenaModel->HasDayReward()) ChangeMainRedPoint(竞技场, 1);
}

void RedPointModel::LuckyDrawChange(const JsonValue& data) {
    for (const JsonValue& record : JsonDataExtension::Elements(&data)) {
        OnUpdateCardChange();
        const SysLuckyDraw* pool = SysLuckyDrawController::GetBySysId(JsonBinding::Make<LuckyDraw>(record).sysId);
        // The id may have no table entry, hence the null test. Only ten-pulls lead to a recount of
        // the achievements.
        if (pool && pool->IsTenPull()) FreshAchiPoint();
    }
}

void RedPointModel::OnUpdateCardChange() {
    const auto isClaimable = [this](const SysTask* task) {
        // A task counts when it is done and its reward has not been taken yet.
        return !roleModel->IsGetTask(task->sysId) && roleModel->IsDoneTask(task->sysId);
    };
    ChangeMainRedPoint(抽卡, IsFreeDrawOpen(DrawPool::kFreeGold) || IsFreeDrawOpen(DrawPool::kFreeDiamond) ||
                                 std::ranges::any_of(SysTaskController::GetList(), isClaimable));
}

void RedPointModel::OnFubenChange() {
    // An expedition is back from the very moment its end time is reached.
    const auto isBack = [](const auto& expedition) { return expedition.second->endtime <= TimeExtenstion::Now(); };
    ChangeMainRedPoint(副本, std::ranges::any_of(roleModel->main.fubens, isBack));
}

void RedPointModel::FreshAchiPoint() {
    ChangeMainRedPoint(
        成就, std::ranges::any_of(std::array{1, 2, 3}, [this](int tab) { return roleModel->HasDoneAchiByType2(tab); }));
}

bool RedPointModel::IsCoolingDown(int poolId) const {
    const auto state = roleModel->GetLuckyDraw(poolId);
    return state && TimeExtenstion::Now() < state->endtime;
}

bool RedPointModel::IsFreeDrawOpen(int poolId) const {
    const auto state = roleModel->GetLuckyDraw(poolId);
    const SysLuckyDraw* pool = SysLuckyDrawController::GetBySysId(poolId);
    // A pool with no record is open at once, whatever the table says. Otherwise the cooldown must
    // be over and draws must remain: with freeNum 3, a num of 2 is open and 3 is closed.
    return !state || (!IsCoolingDown(poolId) && pool && state->num < pool->freeNum);
}

}  // namespace tavrelle
