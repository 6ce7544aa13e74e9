/*
 * Runs a prize wheel whose state lies in the role: the prizes on it, the spins and refreshes left,
 * and the progress of two tasks. A new day deals prizes and renews the allowances, while ten-pulls
 * and watched adverts can earn more spins. Spin draws from the prizes dealt and leaves them in
 * place, so a prize can be won again until the next deal.
 */
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/data/GameEvent.h"
#include "core/data/ListExtension.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysTable.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

constexpr int kDailySpins = 2;
constexpr int kDailyRefreshes = 3;
/// How many prizes of each grade are on the wheel, the best grade first.
constexpr std::array kPrizesByGrade{1, 2, 3, 4};

void DealPrizes(GameCall& call) {
    std::vector<int> prizes;
    // The type counts up from 1 in step with the grades, so type 1 gives one prize and type 4
    // gives four, ten in all.
    for (int type = 1; const int count : kPrizesByGrade) {
        for (const SysTable* row : call.dice.SomeOf(SysTableController::GetListByType(type++), count))
            prizes.push_back(row->sysId);
    }
    call.role.tableRewards = call.dice.SomeOf(prizes, kWheelPrizes);
}

void BeginDay(GameCall& call) {
    // Tops the spins up instead of adding to them: 0 or 1 becomes 2, and 5 saved spins stay 5.
    call.role.tableNum = std::max(call.role.tableNum, kDailySpins);
    call.role.tableResetNum = kDailyRefreshes;
    call.role.tableAdNum = call.role.tableDrawNum = 0;
    DealPrizes(call);
}

/// Each milestone that a task reaches is worth a spin.
void Advance(Role& role, int& progress, const std::vector<int>& milestones) {
    // Progress is raised before it is compared, and rises by one, so a milestone pays once until
    // BeginDay sets the count back to 0. With milestones 1 and 3, the first and third steps earn a
    // spin.
    if (ListExtension::Contains(milestones, ++progress)) ++role.tableNum;
}

void CountTenPull(GameCall& call) {
    Advance(call.role, call.role.tableDrawNum, SysGlobalController::main().tableDrawTask);
}

void CountAdvert(GameCall& call) {
    Advance(call.role, call.role.tableAdNum, SysGlobalController::main().tableAdTask);
}

/// The grade follows the published odds; within it, all prizes are alike.
void Spin(GameCall& call) {
    Require(call.role.tableNum > 0, StatusCode::LuckyDrawFreeZore, "抽奖次数已用完");
    // Turns a weight's position, counted from 0, into a type, counted from 1 as in DealPrizes.
    const int type = call.dice.Weighted(SysGlobalController::main().tablePros) + 1;
    std::vector<std::pair<int, const SysTable*>> candidates;
    // The place also advances past prizes that do not match, because the result reports a position
    // on the whole wheel: matches at 2 and 7 are reported as 2 or 7, not 0 or 1.
    for (int place = 0; const int id : call.role.tableRewards) {
        const SysTable* row = SysTableController::GetBySysId(id);
        if (row && row->type == type) candidates.emplace_back(place, row);
        ++place;
    }
    // A stored id may have lost its row or changed its type since the deal. The refusal comes
    // before the spin is spent.
    Require(!candidates.empty(), StatusCode::LuckyDrawError, "转盘奖品已失效，请刷新");

    const auto [place, prize] = call.dice.OneOf(candidates);
    --call.role.tableNum;
    call.player.Give(prize->rewards);
    call.changes.Push(GameEvent::tableResult, {{"result", place}});
}

void Refresh(GameCall& call) {
    Require(call.role.tableResetNum > 0, StatusCode::HotFreshNoTimes, "刷新次数已用完");
    --call.role.tableResetNum;
    DealPrizes(call);
}

}  // namespace

void AddWheel(Routes& routes) {
    routes.onNewDay.emplace_back(BeginDay);
    routes.onTenPull.emplace_back(CountTenPull);
    routes.onAdvertWatched.emplace_back(CountAdvert);
    routes.game["/Role/getTableReward"] = Spin;
    routes.game["/Role/resetTableRewards"] = Refresh;
}

}  // namespace tavrelle::server
