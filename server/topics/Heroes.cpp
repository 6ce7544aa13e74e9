/*
 * Raises a hero's stars and, once no further star is left, lets it be reborn. The two are
 * opposites on NextStar: UpStar needs one, ReLive needs none, and a rebirth lowers the star count
 * so that UpStar has work again.
 */
#include "core/data/StatusCode.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/SysStar.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

void UpStar(GameCall& call) {
    Hero& hero = call.player.OwnedHero(call.fields.Int("sysId"));
    const SysStar& next = Existing(hero.NextStar(), StatusCode::HeroMaxStar, "英雄已满星");
    const SysRole& row = Existing(SysRoleController::GetBySysId(hero.sysId), StatusCode::HeroNotExist, "英雄不存在");
    call.player.Spend(row.soulId, next.soul);
    call.player.Spend(SysResourceController::GetBreakSysId(), next.breakStone);
    // The extra price is waived for the week's lucky star, but souls and break stones are still
    // due. PriceFor may also give no price for the quality.
    if (const auto price = next.PriceFor(row.quality); price && hero.sysId != call.role.luckyStar)
        call.player.Spend(price->sysId, price->num);
    ++hero.star;
}

/// The hero gives up the stars that the rebirth adds to its total, and can win them again.
void ReLive(GameCall& call) {
    const SysGlobal& global = SysGlobalController::main();
    Hero& hero = call.player.OwnedHero(call.fields.Int("sysId"));
    Require(!hero.NextStar(), StatusCode::HeroLock, "英雄满星后才能转生");
    Require(hero.live < global.reLiveMaxNum, StatusCode::HeroMaxStar, "转生次数已达上限");
    // The cost is the number of the rebirth itself: the first takes 1, the third takes 3.
    call.player.Spend(SysResourceController::GetReLiveSysId(), ++hero.live);
    hero.star -= global.reLiveAddStarNum;
}

}  // namespace

void AddHeroes(Routes& routes) {
    routes.game["/Role/heroUpStar"] = UpStar;
    routes.game["/Role/heroReLive"] = ReLive;
}

}  // namespace tavrelle::server
