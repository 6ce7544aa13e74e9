/*
 * Leads a player through a table of stages in which role.number is the id of the stage to fight
 * next. A new player starts on the first entry, and a challenge looks the id up, fights that squad
 * and, on a win, hands out the rewards and moves the id on.
 */
#include <string>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/StatusCode.h"
#include "game/rules/fights/Arenas.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysNumber.h"
#include "game/rules/tables/SysRole.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"
#include "server/world/Combat.h"

namespace tavrelle::server {

namespace {

/// A stage is named after its first enemy.
Arenas EnemiesOf(const SysNumber& stage) {
    const SysRole& leader =
        Existing(SysRoleController::GetBySysId(stage.squad.at(0)), StatusCode::HeroNotExist, "英雄不存在");
    return {std::to_string(stage.sysId), leader.star + "·" + leader.title, 0,
            HeroLow::GetNumberSquad(stage.squad, stage.star)};
}

// A win adds one to the id, so the table's ids must be consecutive: the first id without a row is
// answered as all stages cleared.
void ChallengeNumber(GameCall& call) {
    const SysNumber& stage =
        Existing(SysNumberController::GetBySysId(call.role.number), StatusCode::BadRequest, "已全部挑战完成");
    const ArenaResult fight = Combat::Fight(
        call.dice, {call.role.playerId, call.player.PublicName(), 0, Combat::SquadOf(call)}, EnemiesOf(stage));
    // Pushed before the result is tested, so a lost fight is reported too; it leaves the stage as
    // it was, open to another try.
    call.changes.Push(GameEvent::numberResult, JsonBinding::Write(fight));
    if (fight.res != 1) return;
    call.player.Give(stage.rewards);
    ++call.role.number;
}

void StandAtFirstStage(GameCall& call) {
    // The order of the table decides the start: the entry listed first, whatever its id.
    call.role.number = SysNumberController::GetList().at(0)->sysId;
}

}  // namespace

void AddStages(Routes& routes) {
    routes.onNewPlayer.emplace_back(StandAtFirstStage);
    routes.game["/Role/challengeNumber"] = ChallengeNumber;
}

}  // namespace tavrelle::server
