/*
 * Runs the two idle squads, one earning gold and one diamonds, with the same handlers. A SquadKind
 * holds pointers to the role's members for its squad, so `role.*kind.x` reaches the right fields.
 * Income grows from lastGetTime; a change of members banks what was earned, and a claim pays it
 * and restarts the clock.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/Saturate.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/SquadKind.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysRole.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

void RequireIdling(const GameCall& call, const SquadKind& kind) {
    Require(!(call.role.*kind.heroes).empty(), StatusCode::YongBingNoTime, "尚未派遣佣兵");
}

// The three fields belong together: a new start time with an old banked sum would pay that sum
// again.
void RestartClock(GameCall& call, const SquadKind& kind) {
    call.role.*kind.lastGetTime = call.now;
    call.role.*kind.changeTime = 0;
    call.role.*kind.banked = 0;
}

// The reverse check, that a hero sent to a dungeon is in no squad, is made when the dungeon run is
// sent.
void RequireFree(const GameCall& call, const SquadKind& kind, int hero) {
    Require(SysRoleController::QualityOf(hero) == kind.quality, StatusCode::BadRequest, "该英雄不能加入这支佣兵");
    Require(!call.player.IsInDungeon(hero), StatusCode::FuBenHeroDoing, "英雄正在副本中");
}

/// What the old members have earned is banked; when nobody is left to claim it, it is paid at once.
void ChangeSquad(GameCall& call, const SquadKind& kind) {
    const std::vector<int> heroes = call.player.OwnedHeroes(call.fields.Heroes("heroes"));
    for (const int hero : heroes) RequireFree(call, kind, hero);

    const bool wasIdling = !(call.role.*kind.heroes).empty();
    // Must be worked out before the members are replaced, or the new squad would be credited with
    // the old one's time.
    const int earned = wasIdling ? Saturate(call.player.IdleIncome(kind, call.now)) : 0;
    call.role.*kind.heroes = heroes;
    if (wasIdling && !heroes.empty()) {
        // Assigned, not added: an earlier banked sum lives on only through what IdleIncome
        // returns. lastGetTime stays as it was.
        call.role.*kind.banked = earned;
        call.role.*kind.changeTime = call.now;
    } else {
        // Reached when a squad starts from empty, where `earned` is 0, or when it is emptied and
        // has to be paid now.
        call.player.Give(kind.currency(), earned);
        RestartClock(call, kind);
    }
}

void GetHandUp(GameCall& call, const SquadKind& kind) {
    const bool doubled = call.fields.Flag("ad");
    RequireIdling(call, kind);
    // Kept in 64 bits so that the doubling below cannot overflow an int.
    const std::int64_t earned = Saturate(call.player.IdleIncome(kind, call.now));
    // A claim with nothing earned stops here, before it costs a coupon or resets the clock.
    Require(earned > 0, StatusCode::YongBingNoMoney, "暂无收益请稍后再试");
    if (doubled) call.player.SpendCoupon();
    call.player.Give(kind.currency(), doubled ? 2 * earned : earned);
    RestartClock(call, kind);
}

void GetQuickHandUp(GameCall& call, const SquadKind& kind) {
    RequireIdling(call, kind);
    Require(call.role.*kind.quickLeft > 0, StatusCode::YongBingNoTimes, "快速挂机次数已用完");
    call.player.SpendCoupon();
    --(call.role.*kind.quickLeft);
    const int minutes = SysGlobalController::main().*kind.quickEarnTime;
    // Pays a fixed number of minutes at the present squad's rate. The idle clock is left alone, so
    // normal income keeps growing.
    call.player.Give(kind.currency(), Saturate(call.player.SquadIncome(kind, minutes)));
}

void BeginDay(GameCall& call, const SquadKind& kind) {
    // Set rather than added, so unused quick claims do not carry over to the next day.
    call.role.*kind.quickLeft = SysGlobalController::main().*kind.quickNum;
}

void AddSquad(Routes& routes, const SquadKind& kind, const std::string& suffix) {
    // Turns a handler that takes a kind into a plain route. The kind is captured by copy because
    // the routes outlive this call.
    const auto forKind = [kind](auto handler) { return [kind, handler](GameCall& call) { handler(call, kind); }; };
    routes.onNewDay.emplace_back(forKind(BeginDay));
    routes.game["/Role/changeSquad" + suffix] = forKind(ChangeSquad);
    routes.game["/Role/getHandUp" + suffix] = forKind(GetHandUp);
    routes.game["/Role/getQuickHandUp" + suffix] = forKind(GetQuickHandUp);
}

}  // namespace

void AddSquads(Routes& routes) {
    AddSquad(routes, kGoldSquad, "");
    // The suffix gives the diamond squad its own paths, such as /Role/getHandUp2.
    AddSquad(routes, kDiamondSquad, "2");
}

}  // namespace tavrelle::server
