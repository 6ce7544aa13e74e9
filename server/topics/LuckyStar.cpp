#include "server/frame/Calendar.h"
#include "server/frame/Call.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

void FreshLuckyStarMonday(GameCall& call) {
    call.role.nextFreshStar = Calendar::NextMonday(call.now);
}

}  // namespace

void AddLuckyStar(Routes& routes) {
    routes.onNewPlayer.emplace_back(FreshLuckyStarMonday);
    routes.game["/Role/freshLuckyStarMonday"] = FreshLuckyStarMonday;
}

}  // namespace tavrelle::server
