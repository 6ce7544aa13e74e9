/*
 * Runs boss fights that stretch over several calls: a list of bosses is dealt with a level for
 * each, the player selects one, and teams of five wear its health down until it falls and pays
 * out. The role carries the whole state between calls, and a current boss id of 0 means that none
 * is selected. While a boss is selected, no other can be chosen and the list is not dealt again.
 * Heroes who have struck are noted by quality and must sit out until a reset or a new day.
 */
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <numeric>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/ListExtension.h"
#include "core/data/StatusCode.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/fights/SquadStars.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysBoss.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "server/frame/Call.h"
#include "server/frame/Player.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"
#include "server/world/Combat.h"

namespace tavrelle::server {

namespace {

using Resources = SysResourceController;

// Matches the three and two teams of PlacesFor, and the request fields heroes1 to heroes5.
constexpr int kTeams = 5;
constexpr int kDamagePerGold = 2;
constexpr int kLevelsPerBreakStone = 5;
constexpr int kBaseSouls = 5;

/// How many heroes of a quality may strike between two resets: three teams of 地煞, two of 天罡.
std::size_t PlacesFor(int quality) {
    return (quality == Quality::kNormal ? 3U : 2U) * kSquadSize;
}

/// The highest level that the player's best heroes can fell with one blow each.
int FairLevel(const Player& player) {
    std::vector<int> stars;
    for (const auto& [id, hero] : player.heroDict) stars.push_back(hero->GetTotalStar());
    std::ranges::sort(stars, std::greater());
    // Cuts the list to the 25 best heroes, or fills it up with zeros when the player has fewer, so
    // a small collection simply counts for less.
    stars.resize(kTeams * kSquadSize);
    const int damage = std::accumulate(stars.begin(), stars.end(), 0) * Combat::kPointsPerStar;

    int level = 1;
    // Keeps the last row whose health is within the damage, so the rows must come in rising order.
    // If none fits, the level stays 1.
    for (const SysBoss* row : SysBossController::GetList()) {
        if (row->HP <= damage) level = row->level;
    }
    return level;
}

/// The list climbs in pairs from the fair level, and ends with the 天罡.
void DealBosses(GameCall& call) {
    const SysGlobal& global = SysGlobalController::main();
    Role& role = call.role;
    role.bs = call.dice.Heroes(Quality::kNormal, global.normalBoss);
    std::ranges::copy(call.dice.Heroes(Quality::kSsr, global.ssrBoss), std::back_inserter(role.bs));
    role.bds.clear();
    role.bsLvs.clear();
    const int fair = FairLevel(call.player), top = SysBossController::GetList().back()->level;
    // Both lists must stay the same length, since SelectBoss finds the level by the boss's place.
    // With a fair level of 10 and a top of 12, seven bosses get 10, 10, 11, 11, 12, 12 and 12.
    for (int place = 0; place < std::ssize(role.bs); ++place) role.bsLvs.push_back(std::min(fair + place / 2, top));
}

void RequireNoBoss(const Role& role) {
    // Selecting or dealing now would lose track of a boss that is already wounded.
    Require(role.bid == 0, StatusCode::BossNoDie, "请先击败当前心魔");
}

void FreshBoss(GameCall& call) {
    RequireNoBoss(call.role);
    Require(call.role.bfNum > 0, StatusCode::NoFreshBossTimes, "暂无刷新次数");
    --call.role.bfNum;
    DealBosses(call);
}

void SelectBoss(GameCall& call) {
    Role& role = call.role;
    RequireNoBoss(role);
    const auto offered = std::ranges::find(role.bs, call.fields.Int("sysId"));
    Require(offered != role.bs.end(), StatusCode::BossNoInList, "所选心魔不在列表中");
    Require(!ListExtension::Contains(role.bds, *offered), StatusCode::BossDie, "所选心魔已消亡");
    role.bid = *offered;
    // The place in the list of bosses gives the level, which in turn sets the full health for the
    // start.
    role.blv = role.bsLvs.at(static_cast<std::size_t>(offered - role.bs.begin()));
    role.bhp = FightRules::BossHealth(role.blv);
}

bool HasFought(const Role& role, std::span<const int> team) {
    // One hero who has already struck is enough to hold back the whole team.
    return std::ranges::any_of(team, [&](int hero) { return FightRules::HasFoughtBoss(role, hero); });
}

/// The whole team has had its turn, even if the boss falls before the last of it strikes.
void SpendTurn(Role& role, std::span<const int> team) {
    const int quality = SysRoleController::QualityOf(team.front());
    // The first hero sets the quality that the others must share, so the team must not be empty;
    // both callers pass full squads.
    Require(quality != Quality::kSpecial &&
                std::ranges::all_of(team, [=](int hero) { return SysRoleController::QualityOf(hero) == quality; }),
            StatusCode::BossLimitFight, "三十六天罡与七十二地煞不能混合上阵");
    std::vector<int>& fought = role.*FightRules::FoughtList(quality);
    // The list grows by whole teams, so checking the size before adding is enough. With 15 places,
    // a team may go at 0, 5 or 10, and at 15 it is refused.
    Require(fought.size() < PlacesFor(quality),
            quality == Quality::kNormal ? StatusCode::Boss72Limit : StatusCode::Boss36Limit,
            "该组队伍均已出战，请先重置");
    fought.insert(fought.end(), team.begin(), team.end());
}

void Fell(GameCall& call) {
    Role& role = call.role;
    const SysRole& boss = Existing(SysRoleController::GetBySysId(role.bid), StatusCode::HeroNotExist, "英雄不存在");
    call.player.Give(Resources::GetBreakSysId(),
                     SysGlobalController::main().bfDieBreakStoneNum + role.blv / kLevelsPerBreakStone);
    // At level 12 this gives 17 souls, and the break stones above are the base number plus 2.
    call.player.Give(boss.soulId, kBaseSouls + role.blv);
    role.bds.push_back(role.bid);
    // Cleared last, because the rewards and the list of fallen bosses above still need the id and
    // the level.
    role.bid = role.blv = role.bhp = 0;
}

BossResult Strike(GameCall& call, std::span<const int> team) {
    Role& role = call.role;
    SpendTurn(role, team);
    // Copies the boss's state before the first blow. The gold below is worked out from this
    // starting health, and the result keeps its id and level after Fell has cleared them from the
    // role.
    BossResult fight{.id = role.bid,
                     .bossP = Combat::RandomElement(call.dice),
                     .hp = role.bhp,
                     .level = role.blv,
                     .heroes = SquadStars::Owned(call.player, team)};
    for (const HeroLow& hero : fight.heroes) {
        const int blow = Combat::Blow(call.dice, hero, fight.heroes, fight.bossP);
        // The report gets the full blow, but the boss loses no more than it has left. A blow of
        // 500 against 300 health is reported as 500, leaves 0 and earns gold for 300, which is
        // 150.
        role.bhp -=
            std::min(role.bhp, fight.bossHp.emplace_back(call.player.WithBonus(blow, SpecialHero::kBossDamage)));
        if (role.bhp == 0) break;
    }
    call.player.Give(Resources::GetGoldSysId(), (fight.hp - role.bhp) / kDamagePerGold);
    fight.res = role.bhp == 0;
    if (fight.res == 1) Fell(call);
    return fight;
}

void RequireBoss(const Role& role) {
    Require(role.bid != 0, StatusCode::BossSelectPlease, "请选择心魔");
}

void ChallengeBoss(GameCall& call) {
    RequireBoss(call.role);
    const std::vector<int> team = call.player.OwnedHeroes(call.fields.Heroes("heroes"));
    Require(team.size() == kSquadSize, StatusCode::ArenaSquadMustFive, "必须上阵5位英雄才能挑战心魔");
    Require(!HasFought(call.role, team), StatusCode::BossHeroAttacked, "有英雄今日已经挑战过心魔");
    // Sent as a list of one, so the client gets the same form as from AllChallengeBoss.
    call.changes.Push(GameEvent::bossChange, JsonBinding::Write(std::vector{Strike(call, team)}));
}

/// Passes over the teams that cannot fight, and spares those that come after the boss has fallen.
void AllChallengeBoss(GameCall& call) {
    RequireBoss(call.role);
    std::vector<BossResult> fights;
    for (int number = 1; number <= kTeams; ++number) {
        const std::vector<int> team = call.player.OwnedHeroes(call.fields.Heroes(fmt::format("heroes{}", number)));
        // Looked up afresh for each team, as Strike notes its heroes at once. A hero named in two
        // teams fights with the first, and the second is passed over.
        if (call.role.bid != 0 && team.size() == kSquadSize && !HasFought(call.role, team))
            fights.push_back(Strike(call, team));
    }
    Require(!fights.empty(), StatusCode::BossNoTeam, "暂无可挑战的队伍");
    call.changes.Push(GameEvent::bossChange, JsonBinding::Write(fights));
}

void ResetBossTeam(GameCall& call) {
    const int quality = call.fields.Int("type", Quality::kNormal, Quality::kSsr);
    Require(call.role.brNum > 0, StatusCode::BossResetNoTimes, "暂无重置次数");
    // An empty list is refused before the coupon is spent, so a needless reset costs nothing.
    Require(quality != Quality::kNormal || !call.role.bad.empty(), StatusCode::BossDontNeedReset72,
            "无需重置七十二地煞队伍");
    Require(quality != Quality::kSsr || !call.role.bat.empty(), StatusCode::BossDontNeedReset36,
            "无需重置三十六天罡队伍");
    call.player.SpendCoupon();
    --call.role.brNum;
    (call.role.*FightRules::FoughtList(quality)).clear();
}

/// A wounded boss waits for the player, and so does the list that it came from.
void BeginDay(GameCall& call) {
    call.role.bfNum = SysGlobalController::main().bfNum;
    call.role.brNum = SysGlobalController::main().resetBossNum;
    // Clearing both lists lets the same heroes strike again, also at a boss left over from the day
    // before, which keeps the health it had.
    call.role.bad.clear();
    call.role.bat.clear();
    if (call.role.bid == 0) DealBosses(call);
    // An open boss screen redraws itself on this field.
    call.changes.Resend("bs");
}

}  // namespace

void AddBosses(Routes& routes) {
    routes.onNewDay.emplace_back(BeginDay);
    routes.game["/Role/freshBoss"] = FreshBoss;
    routes.game["/Role/selectBoss"] = SelectBoss;
    routes.game["/Role/challengeBoss"] = ChallengeBoss;
    routes.game["/Role/allChallengeBoss"] = AllChallengeBoss;
    routes.game["/Role/resetBossTeam"] = ResetBossTeam;
}

}  // namespace tavrelle::server
