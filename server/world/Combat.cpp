/*
 * Builds a squad from a request and decides fights between two squads. Fight pairs the heroes by
 * place and has Blow value each hit by stars, chance and element; the values then go into the
 * result and into a running lead that names the winner.
 */
#include "server/world/Combat.h"

#include <cstddef>
#include <cstdint>

#include "core/data/Saturate.h"
#include "core/data/StatusCode.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/fights/SquadStars.h"
#include "server/frame/Refusal.h"

namespace tavrelle::server {

namespace {

constexpr int kElementPercent = 150;
constexpr int kFirstStrikePercent = 110;
constexpr int kWeakestPercent = 90, kStrongestPercent = 110;

}  // namespace

std::vector<HeroLow> Combat::SquadOf(const GameCall& call) {
    const std::vector<int> heroes = call.player.OwnedHeroes(call.fields.Heroes("heroes"));
    // The count is taken after OwnedHeroes, so it covers the heroes that call returned, not the
    // ones requested.
    Require(heroes.size() == kSquadSize, StatusCode::ArenaSquadMustFive, "必须上阵五位英雄");
    return SquadStars::Owned(call.player, heroes);
}

int Combat::Blow(Dice& dice, const HeroLow& hero, std::span<const HeroLow> squad, int againstElement) {
    // Multiplies before dividing, to lose less to rounding. A strength of 10 with a roll of 95
    // gives 950, or 1425 with the better element; as a first strike, that becomes 1567.
    const std::int64_t points =
        SquadStars::Of(hero, squad) * kPointsPerStar * dice.Between(kWeakestPercent, kStrongestPercent) / 100;
    return Saturate(FightRules::Duel(hero.i, againstElement) > 0 ? points * kElementPercent / 100 : points);
}

ArenaResult Combat::Fight(Dice& dice, const Arenas& attacker, const Arenas& defender) {
    ArenaResult fight{.i1 = attacker.i,
                      .i2 = defender.i,
                      .p1 = attacker.n,
                      .p2 = defender.n,
                      .r1 = attacker.r,
                      .r2 = defender.r,
                      .h1 = attacker.h,
                      .h2 = defender.h};
    std::int64_t lead = 0;
    for (std::size_t bout = 0; bout < kSquadSize; ++bout) {
        const HeroLow &first = attacker.h.at(bout), &second = defender.h.at(bout);
        const std::int64_t blow = Blow(dice, first, attacker.h, FightRules::ElementOf(second.i));
        lead += fight.aHp1.emplace_back(Saturate(blow * kFirstStrikePercent / 100));
        lead -= fight.aHp2.emplace_back(Blow(dice, second, defender.h, FightRules::ElementOf(first.i)));
    }
    // A tie goes to the defender, as the lead must be above 0. It sums the saturated blows, so it
    // agrees with the lists in the result.
    fight.res = lead > 0;
    return fight;
}

}  // namespace tavrelle::server
