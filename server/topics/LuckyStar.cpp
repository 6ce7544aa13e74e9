/*
 * Offers each player a weekly hand of heroes from which one becomes the lucky star. The first new
 * day on or after the stored Monday clears the old choice, restores the refreshes and deals a
 * hand. Until a hero is chosen the hand can be dealt again; a luckyStar of 0 means that none is
 * chosen, and any other value closes both refreshing and choosing until the next week.
 */
#include <algorithm>
#include <iterator>

#include "core/data/ListExtension.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysRole.h"
#include "server/frame/Calendar.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

constexpr int kChoices = 5;

/// Some places are sure to hold a 天罡; each of the others has a chance to.
void Deal(GameCall& call) {
    const SysGlobal& global = SysGlobalController::main();
    int ssr = 0;
    // Counts the SSR places first. With luckyStarBaoDi at 1 and two of the other four rolls
    // succeeding, the hand gets 3 SSR and 2 normal heroes. Sure places do not roll the dice.
    for (int place = 0; place < kChoices; ++place)
        ssr += place < global.luckyStarBaoDi || call.dice.Percent(global.luckyTianPro);
    call.role.luckyStars = call.dice.Heroes(Quality::kSsr, ssr);
    std::ranges::copy(call.dice.Heroes(Quality::kNormal, kChoices - ssr), std::back_inserter(call.role.luckyStars));
}

void BeginWeekIfDue(GameCall& call) {
    // Runs on every new day but acts only once due, so a player away on Monday gets the new week
    // on returning later.
    if (call.now < call.role.nextFreshStar) return;
    call.role.nextFreshStar = Calendar::NextMonday(call.now);
    call.role.luckyStar = 0;
    call.role.resetLuckyNum = SysGlobalController::main().luckyStarFreshNum;
    Deal(call);
}

/// The week turns with a day, before any handler runs; this only lets the client catch up if it missed that.
void FreshLuckyStarMonday(GameCall& call) {
    for (const char* field : {"nextFreshStar", "luckyStar", "luckyStars", "resetLuckyNum"}) call.changes.Resend(field);
}

void RequireUnchosen(const Role& role) {
    Require(role.luckyStar == 0, StatusCode::UnReadyFresh, "本周已选定幸运星");
}

void FreshLuckyStar(GameCall& call) {
    RequireUnchosen(call.role);
    Require(call.role.resetLuckyNum > 0, StatusCode::HotFreshNoTimes, "刷新次数已用完");
    --call.role.resetLuckyNum;
    Deal(call);
}

void SelectLuckyStar(GameCall& call) {
    const int hero = call.fields.Int("sysId");
    RequireUnchosen(call.role);
    // Only a hero from the present hand can be chosen; earlier hands are gone after a refresh.
    Require(ListExtension::Contains(call.role.luckyStars, hero), StatusCode::HeroNotExist, "该英雄不在候选之列");
    call.role.luckyStar = hero;
}

}  // namespace

void AddLuckyStar(Routes& routes) {
    routes.onNewDay.emplace_back(BeginWeekIfDue);
    routes.game["/Role/freshLuckyStarMonday"] = FreshLuckyStarMonday;
    routes.game["/Role/freshLuckyStar"] = FreshLuckyStar;
    routes.game["/Role/selectLuckyStar"] = SelectLuckyStar;
}

}  // namespace tavrelle::server
