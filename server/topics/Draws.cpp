/*
 * Runs the lucky draws and the role's daily state around them: hot heroes, free draws and claimed
 * tasks. A draw is paid for first, then rolled into kinds of prize, and each kind is turned into a
 * concrete hero, souls or supplies that the player receives at once. The items are then valued as
 * luck, kept in the pool's record and pushed to the client. PretendDraw sends the same roll and
 * award steps through a throwaway player, so a change to the odds or prizes reaches both.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysHotFresh.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/SysTask.h"
#include "server/frame/Call.h"
#include "server/frame/Changes.h"
#include "server/frame/Dice.h"
#include "server/frame/Player.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/TenPulls.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

using Resources = SysResourceController;

/// In the order of a pool's `odds`.
enum class Prize { Ssr, Normal, Special, SsrSouls, NormalSouls, Supplies };

constexpr int kHotNormals = 3;
constexpr int kFewestSouls = 2, kMostSouls = 5;

struct Supply {
    int (*resource)();
    int least, most;
};
// Every entry is equally likely to be asked for its amount, whatever its worth; the resource is
// kept as a function and its id read when the prize is given.
constexpr std::array kSupplies{
    Supply{Resources::GetGoldSysId, 100, 400},  Supply{Resources::GetDiaSysId, 10, 40},
    Supply{Resources::GetStoneSysId, 2, 8},     Supply{Resources::GetBreakSysId, 1, 2},
    Supply{Resources::GetSpeedUp15SysId, 1, 2}, Supply{Resources::GetSpeedUp30SysId, 1, 1},
};

// Relies on the enum's order: the three hero prizes must stay ahead of the souls and supplies.
bool IsHero(Prize prize) {
    return prize <= Prize::Special;
}

/// Jade draws give the hot heroes and nobody else.
const SysRole& ChooseHero(GameCall& call, const SysLuckyDraw& pool, int quality) {
    // Pools that cost anything but jade choose among all heroes of the quality.
    if (pool.costId != Resources::GetStoneSysId())
        return *call.dice.OneOf(SysRoleController::GetListByQuality(quality));
    // Jade draws need dealt hot heroes, as value() throws on an empty optional. Any quality but
    // SSR falls to the hot normals, Special included.
    const HotHero& hot = call.role.hotHero.value();
    return Existing(SysRoleController::GetBySysId(quality == Quality::kSsr ? hot.ssr : call.dice.OneOf(hot.normals)),
                    StatusCode::LuckyDrawError, "热点英雄已失效");
}

LuckyDrawItem GiveResource(GameCall& call, int sysId, int num) {
    call.player.Give(sysId, num);
    return {.sysId = sysId, .num = num};
}

// Supplies are settled first because they need no hero. For the other prizes a hero is chosen even
// when only its souls are given.
LuckyDrawItem Award(GameCall& call, const SysLuckyDraw& pool, Prize prize) {
    if (prize == Prize::Supplies) {
        const Supply supply = call.dice.OneOf(kSupplies);
        return GiveResource(call, supply.resource(), call.dice.Between(supply.least, supply.most));
    }
    const bool isSsr = prize == Prize::Ssr || prize == Prize::SsrSouls;
    const SysRole& hero = ChooseHero(call, pool,
                                     isSsr                     ? Quality::kSsr
                                     : prize == Prize::Special ? Quality::kSpecial
                                                               : Quality::kNormal);
    return IsHero(prize) ? call.player.GiveHero(hero)
                         : GiveResource(call, hero.soulId, call.dice.Between(kFewestSouls, kMostSouls));
}

std::vector<Prize> Roll(Dice& dice, const SysLuckyDraw& pool) {
    std::vector<Prize> prizes(static_cast<std::size_t>(pool.num));
    // Weighted gives an index into `odds`, which is cast straight to Prize, so the table's columns
    // and the enum must keep the same order.
    for (Prize& prize : prizes) prize = static_cast<Prize>(dice.Weighted(pool.odds));
    // A ten-pull without a hero has its last prize replaced by a normal hero. Souls do not count
    // as a hero here, so nine SSR soul prizes and one supply still trigger it.
    if (pool.IsTenPull() && std::ranges::none_of(prizes, IsHero)) prizes.back() = Prize::Normal;
    return prizes;
}

/// A hero counts as the souls that it would turn into, and supplies count once whatever their amount.
int LuckOf(const LuckyDrawItem& item) {
    const int resource = item.IsHero() ? SysRoleController::GetBySysId(item.sysId)->soulId : item.sysId;
    // Three souls of a hero count three times their `ouqi`, while 300 gold counts gold's `ouqi`
    // once. GetBySoulId tells the two apart.
    const int count = item.IsHero()                              ? Player::kSoulsPerDuplicate
                      : SysRoleController::GetBySoulId(resource) ? item.num
                                                                 : 1;
    return Resources::GetBySysId(resource)->ouqi * count;
}

// A paid pool has neither a daily limit nor a cooldown. A free one needs both a draw left today
// and a finished cooldown, which restarts here: with a cooldown of 300, the next free draw opens
// 300 seconds from now.
void Pay(GameCall& call, const SysLuckyDraw& pool, LuckyDraw& state) {
    if (!pool.free) return call.player.Spend(pool.costId, pool.costNum);
    Require(state.num < pool.freeNum, StatusCode::LuckyDrawFreeZore, "今日免费次数已用完");
    Require(call.now >= state.endtime, StatusCode::LuckyDrawCD, "冷却中，请稍后再试");
    state.endtime = call.now + pool.cooldown * kSecond;
}

// Counters are kept by currency and by single or ten-pull, so pools that share both share a
// counter. Any cost other than gold or diamonds falls to the stone counters.
int& CounterOf(Role& role, const SysLuckyDraw& pool) {
    if (pool.costId == Resources::GetGoldSysId()) return pool.IsTenPull() ? role.s_gold10 : role.s_gold;
    if (pool.costId == Resources::GetDiaSysId()) return pool.IsTenPull() ? role.s_diamond10 : role.s_diamond;
    return pool.IsTenPull() ? role.s_stone10 : role.s_stone;
}

void Draw(GameCall& call) {
    const SysLuckyDraw& pool = Existing(SysLuckyDrawController::GetBySysId(call.fields.Int("sysId")),
                                        StatusCode::LuckyDrawNoExist, "卡池不存在");
    auto& state = call.role.luckys[std::to_string(pool.sysId)];
    // The record is made on the first draw of the day, since BeginDay clears them all.
    if (!state) state = std::make_shared<LuckyDraw>(LuckyDraw{.sysId = pool.sysId});
    Pay(call, pool, *state);

    std::vector<LuckyDrawItem> items;
    for (const Prize prize : Roll(call.dice, pool)) items.push_back(Award(call, pool, prize));
    // Counted after Pay, which compares the number of earlier draws with freeNum: with a freeNum
    // of 2, draws at counts 0 and 1 pass.
    ++state->num;
    ++CounterOf(call.role, pool);
    if (pool.IsTenPull()) call.RunAll(call.routes.onTenPull);
    // Replaces the value of the previous draw rather than adding to it, and must precede
    // RecordTenPull, which is given this value.
    state->ouValue = std::transform_reduce(items.begin(), items.end(), 0, std::plus(), LuckOf);
    if (pool.IsTenPull()) RecordTenPull(call, pool, {state->ouValue, items});
    call.changes.Push(GameEvent::luckyDrawResult, JsonBinding::Write(items));
    call.changes.Push(GameEvent::luckyDrawChange, JsonValue::array({JsonBinding::Write(state)}));
}

void GetTask(GameCall& call) {
    const SysTask& task =
        Existing(SysTaskController::GetBySysId(call.fields.Int("sysId")), StatusCode::TaskNoExist, "任务不存在");
    // Checked before completion, so a task already claimed is reported as such. The list of
    // claimed ids empties each day in BeginDay.
    Require(!call.player.IsGetTask(task.sysId), StatusCode::TaskDone, "任务奖励已领取");
    Require(call.player.IsDoneTask(task.sysId), StatusCode::TaskNoCondition, "任务未完成");
    call.role.tasks.push_back(task.sysId);
    call.player.Give(task.rewardId, task.rewardNum);
}

// Replaces the whole set, one SSR and kHotNormals normals, along with the number of refreshes
// left.
void DealHotHeroes(GameCall& call, int refreshesLeft) {
    call.role.hotHero = HotHero{refreshesLeft, call.dice.Heroes(Quality::kSsr, 1).at(0),
                                call.dice.Heroes(Quality::kNormal, kHotNormals)};
}

void FreshHotHero(GameCall& call) {
    const int left = call.role.hotHero.value().times;
    Require(left > 0, StatusCode::HotFreshNoTimes, "暂无刷新次数");
    // The price depends on the refreshes left before this one is taken.
    call.player.Spend(Resources::GetStoneSysId(), SysHotFreshController::NextCost(left));
    DealHotHeroes(call, left - 1);
}

void BeginDay(GameCall& call) {
    // Dropping the draw records gives back the free draws and ends their running cooldowns.
    call.role.luckys.clear();
    call.role.tasks.clear();
    DealHotHeroes(call, SysGlobalController::main().hotFreshNum);
    // An open draw screen redraws itself on this field.
    call.changes.Resend("lastDailyTime");
}

}  // namespace

// Rolls a draw for display without touching the caller's player. Fields, time and database come
// from the real call, while the player, role and changes are local and vanish on return.
// Randomness comes from the `dice` argument, not from call.dice.
TenPull PretendDraw(const GameCall& call, Dice& dice, const SysLuckyDraw& pool) {
    Player nobody;
    Changes unsent;
    GameCall pretence{{call.fields, call.now, dice, call.database, call.secrets, call.options},
                      nobody,
                      nobody.main,
                      unsent,
                      {},
                      call.routes};
    // The blank role needs hot heroes before any award, or a jade pool would fail in ChooseHero.
    DealHotHeroes(pretence, 0);
    TenPull pull;
    for (const Prize prize : Roll(dice, pool))
        pull.luck += LuckOf(pull.items.emplace_back(Award(pretence, pool, prize)));
    return pull;
}

void AddDraws(Routes& routes) {
    routes.onNewDay.emplace_back(BeginDay);
    routes.game["/Role/luckyDraw"] = Draw;
    routes.game["/Role/getTask"] = GetTask;
    routes.game["/role/freshHotHero"] = FreshHotHero;
}

}  // namespace tavrelle::server
