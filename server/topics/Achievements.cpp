/*
 * Pays an achievement's reward once, after checking in turn that the row exists, that it is still
 * unclaimed and that its goal is reached.
 */
#include "core/data/StatusCode.h"
#include "game/rules/tables/SysAchi.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

void GetAchievement(GameCall& call) {
    const SysAchi& row =
        Existing(SysAchiController::GetBySysId(call.fields.Int("sysId")), StatusCode::AchiNoExist, "成就不存在");
    Require(!call.player.IsGetAchi(row.sysId), StatusCode::AchiGeted, "成就奖励已领取");
    // Meeting the goal exactly is enough: with done at 10, a count of 10 passes and 9 is refused.
    Require(call.player.GetAchiDoneNum(row.type, row.done) >= row.done, StatusCode::AchiNoDone, "条件不足，无法领取");
    call.role.achis.push_back(row.sysId);
    call.player.Give(row.rewardId, row.rewardNum);
}

}  // namespace

void AddAchievements(Routes& routes) {
    routes.game["/Role/getAchievement"] = GetAchievement;
}

}  // namespace tavrelle::server
