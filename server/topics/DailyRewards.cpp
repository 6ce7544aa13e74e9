/*
 * Two once-a-day claims, one paid by VIP level and one by weekday. Each handler refuses until the
 * time kept in the role has come, looks up its table row, moves that time to the next day and then
 * gives the goods. The stored times are thus the earliest moment of the next claim, not the moment
 * of the last one, and the two claims do not hold each other up.
 */
#include <cstdint>

#include "core/data/StatusCode.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/SysVip.h"
#include "game/rules/tables/SysWeek.h"
#include "server/frame/Calendar.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

using Resources = SysResourceController;

// All `num` souls go to one hero, picked at random from that quality. A count of zero or less
// returns without rolling the dice.
void GiveSoulsOfSomeHero(GameCall& call, int quality, int num) {
    if (num > 0) call.player.Give(call.dice.OneOf(SysRoleController::GetListByQuality(quality))->soulId, num);
}

void GetVipReward(GameCall& call) {
    Require(call.now >= call.role.lastDailyTime, StatusCode::VipGeted, "今日VIP奖励已领取");
    // The row is looked up before the time moves, so an unknown VIP level does not use up the
    // day's claim.
    const SysVip& row = Existing(SysVipController::GetByLevel(call.role.vip), StatusCode::NotFound, "VIP等级不存在");
    call.role.lastDailyTime = Calendar::NextDay(call.now);

    call.player.Give(Resources::GetGoldSysId(), row.gold);
    call.player.Give(Resources::GetDiaSysId(), row.diamond);
    call.player.Give(Resources::GetStoneSysId(), row.stone);
    call.player.Give(Resources::GetSpeedUp15SysId(), row.time15);
    call.player.Give(Resources::GetSpeedUp30SysId(), row.time30);
    call.player.Give(Resources::GetSpeedUp60SysId(), row.time60);
    call.player.Give(Resources::GetAdFreeSysId(), row.adFree);
    call.player.Give(Resources::GetBreakSysId(), row.breakStone);
    GiveSoulsOfSomeHero(call, Quality::kNormal, row.soul1);
    GiveSoulsOfSomeHero(call, Quality::kSsr, row.soul2);
}

/// The reward goes by the wall calendar, as the screen shows it, although the claim comes back at the day's turn.
void SignIn(GameCall& call) {
    const bool ad = call.fields.Flag("ad");
    Require(call.now >= call.role.lastWeekTime, StatusCode::UnReadyFresh, "今日已签到");
    // The table counts days one higher than the calendar does: a DayOfWeek of 0 reads row 1.
    const SysWeek& day = Existing(SysWeekController::GetByWeek(Calendar::DayOfWeek(call.now) + 1), StatusCode::NotFound,
                                  "今日没有签到奖励");
    if (ad) call.player.SpendCoupon();
    call.role.lastWeekTime = Calendar::NextDay(call.now);
    // Widened before the doubling, so that a large rewardNum cannot overflow an int.
    call.player.Give(day.rewardId, std::int64_t{day.rewardNum} * (ad ? 2 : 1));
}

}  // namespace

void AddDailyRewards(Routes& routes) {
    routes.game["/Role/getDailyReward"] = GetVipReward;
    routes.game["/Role/getWeek"] = SignIn;
}

}  // namespace tavrelle::server
