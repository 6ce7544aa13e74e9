/*
 * Moves a role between waiting for a balloon and having one: once the timer has run out, the
 * client's request draws a type, and claiming the reward starts the timer again. Type 0 means that
 * no balloon is there.
 */
#include "core/data/Item.h"
#include "core/data/Milliseconds.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/AdvertRewards.h"
#include "game/rules/tables/SysGlobal.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

void ScheduleBalloon(GameCall& call) {
    call.role.ballonType = 0;
    call.role.lastBalloonTime = call.now + SysGlobalController::main().balloonTime * kSecond;
}

void GetBalloon(GameCall& call) {
    // A balloon that is already there keeps its type, however often the client asks.
    if (call.role.ballonType == 0 && call.now >= call.role.lastBalloonTime)
        call.role.ballonType = call.dice.Between(AdvertRewards::kGoldBalloon, AdvertRewards::kJadeBalloon);
}

void GetBalloonReward(GameCall& call) {
    const bool ad = call.fields.Flag("ad");
    Require(call.role.ballonType != 0, StatusCode::UnReadyFresh, "气球还没有来");
    if (ad) call.player.SpendCoupon();
    // Must come before ScheduleBalloon, which clears the type. An advert costs a coupon and raises
    // the factor from 1 to balloonRadio.
    const Item reward = AdvertRewards::Balloon(call.player, ad ? SysGlobalController::main().balloonRadio : 1);
    call.player.Give(reward.sysId, reward.num);
    ScheduleBalloon(call);
}

}  // namespace

void AddBalloons(Routes& routes) {
    routes.onNewPlayer.emplace_back(ScheduleBalloon);
    routes.game["/Role/getBalloon"] = GetBalloon;
    routes.game["/Role/getBalloonReward"] = GetBalloonReward;
}

}  // namespace tavrelle::server
