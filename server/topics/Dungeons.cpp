/*
 * Sends heroes on timed dungeon runs, shortens the runs with speed-up cards and pays them out. A
 * run lives in role.fubens under the dungeon's id as text, from Send until Claim erases it, so a
 * dungeon holds one run at a time. Its endtime divides the two later steps: SpeedUp works only
 * before it, Claim only from that moment on.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DictionaryExtension.h"
#include "core/data/ListExtension.h"
#include "core/data/Milliseconds.h"
#include "core/data/Saturate.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/Role.h"
#include "game/rules/role/RoleState.h"
#include "game/rules/tables/SpeedUpCard.h"
#include "game/rules/tables/SysFuBen.h"
#include "game/rules/tables/SysResource.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

const SysFuBen& NamedDungeon(const GameCall& call) {
    return Existing(SysFuBenController::GetBySysId(call.fields.Int("sysId")), StatusCode::FuBenNoExist, "副本不存在");
}

FuBen& ExpeditionIn(const GameCall& call, const SysFuBen& dungeon) {
    return Existing(DictionaryExtension::GetValue(call.role.fubens, std::to_string(dungeon.sysId)),
                    StatusCode::FuBenSleep, "副本尚未派遣");
}

// A hero may be in neither squad nor in another run. Send calls this before it stores the new run,
// so the run does not count against its own heroes.
void RequireFree(const GameCall& call, int hero) {
    Require(!ListExtension::Contains(call.role.squad, hero) && !ListExtension::Contains(call.role.squad2, hero),
            StatusCode::RoleHangUp, "英雄正在佣兵挂机中");
    Require(!call.player.IsInDungeon(hero), StatusCode::FuBenHeroDoing, "英雄正在其他副本中");
}

void Send(GameCall& call) {
    const SysFuBen& dungeon = NamedDungeon(call);
    const std::string key = std::to_string(dungeon.sysId);
    Require(!call.role.fubens.contains(key), StatusCode::FuBenDoing, "副本正在派遣中");
    const std::vector<int> heroes = call.player.OwnedHeroes(call.fields.Heroes("heroes"));
    // Tested on what OwnedHeroes returns, not on the raw request.
    Require(!heroes.empty(), StatusCode::BadRequest, "请先增加派遣英雄");
    for (const int hero : heroes) RequireFree(call, hero);
    call.role.fubens[key] = std::make_shared<FuBen>(FuBen{dungeon.sysId, call.now + dungeon.time * kSecond, heroes});
}

/// Spends no more cards than the rest of the run takes.
void SpeedUp(GameCall& call, bool withAll) {
    FuBen& expedition = ExpeditionIn(call, NamedDungeon(call));
    const SpeedUpCard& card =
        Existing(SpeedUpCard::Of(call.fields.Int("itemId")), StatusCode::ResourceNotSpeedUp, "该道具不是加速卡");
    Require(call.now < expedition.endtime, StatusCode::FuBenDone, "副本已完成");

    const Milliseconds saved = card.minutes * kMinute;
    // Rounds up to whole cards. With 40 minutes left and a 15-minute card, two cards leave 10
    // minutes over, so 3 are needed. The check above keeps this at 1 or more, which std::clamp
    // needs for its upper bound.
    const std::int64_t needed = (expedition.endtime - call.now + saved - 1) / saved;
    // The lower bound of 1 means that a player without cards still asks to spend one, leaving the
    // shortage to Spend instead of passing as a use of zero cards.
    const auto cards = withAll ? std::clamp<std::int64_t>(call.player.GetItemNum(card.sysId()), 1, needed) : 1;
    call.player.Spend(card.sysId(), cards);
    // The last card may carry endtime into the past, which Claim accepts as finished.
    expedition.endtime -= cards * saved;
}

void Claim(GameCall& call) {
    const SysFuBen& dungeon = NamedDungeon(call);
    const FuBen& expedition = ExpeditionIn(call, dungeon);
    const bool doubled = call.fields.Flag("ad");
    // Tested before the coupon is spent, so an early claim does not cost one.
    Require(call.now >= expedition.endtime, StatusCode::FuBenUnDone, "副本尚未完成");
    if (doubled) call.player.SpendCoupon();

    // Income is worked out at the claim, from the heroes stored when the run was sent.
    const DungeonIncome income = call.player.IncomeIn(dungeon, expedition.heroes);
    const int times = doubled ? 2 : 1;
    // The doubling comes before Saturate, so the limit holds for the final amount.
    call.player.Give(SysResourceController::GetGoldSysId(), Saturate(income.gold * times));
    call.player.Give(SysResourceController::GetDiaSysId(), Saturate(income.diamonds * times));
    // Must come last: `expedition` refers into this entry. Erasing it also frees the heroes and
    // lets the dungeon be sent again.
    call.role.fubens.erase(std::to_string(dungeon.sysId));
}

}  // namespace

void AddDungeons(Routes& routes) {
    routes.game["/Role/fubenSend"] = Send;
    routes.game["/Role/speedUp"] = [](GameCall& call) { SpeedUp(call, false); };
    routes.game["/Role/speedUpAll"] = [](GameCall& call) { SpeedUp(call, true); };
    routes.game["/Role/getFuben"] = Claim;
}

}  // namespace tavrelle::server
