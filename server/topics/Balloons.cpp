#include "core/data/Milliseconds.h"
#include "game/rules/tables/SysGlobal.h"
#include "server/frame/Call.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

constexpr int kBalloonKinds = 3;

void ScheduleBalloon(GameCall& call) {
    call.role.ballonType = 0;
    call.role.lastBalloonTime = call.now + SysGlobalController::main().balloonTime * kSecond;
}

void GetBalloon(GameCall& call) {
    if (call.role.ballonType == 0 && call.now >= call.role.lastBalloonTime)
        call.role.ballonType = call.dice.Between(1, kBalloonKinds);
}

}  // namespace

void AddBalloons(Routes& routes) {
    routes.onNewPlayer.emplace_back(ScheduleBalloon);
    routes.game["/Role/getBalloon"] = GetBalloon;
}

}  // namespace tavrelle::server
