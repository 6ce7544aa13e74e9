/*
 * Counts a squad's stars by adding to each hero's own stars those that its bonds with the given
 * lineup bring, in 64-bit sums.
 */
#include "game/rules/fights/SquadStars.h"

#include "game/rules/tables/SysRole.h"

namespace tavrelle {

std::vector<HeroLow> SquadStars::Owned(const RoleState& player, std::span<const int> heroes) {
    std::vector<HeroLow> squad;
    for (const int id : heroes) {
        // Heroes not owned are skipped, so the result can be shorter than `heroes`.
        if (const auto hero = player.GetHero(id)) squad.push_back(HeroLow::Of(*hero));
    }
    return squad;
}

int SquadStars::Bond(int hero, std::span<const int> heroes) {
    const SysRole* row = SysRoleController::GetBySysId(hero);
    return row ? row->GetJbGrowStar(heroes) : 0;
}

int SquadStars::Bond(const HeroLow& hero, std::span<const HeroLow> squad) {
    std::vector<int> ids;
    for (const HeroLow& member : squad) ids.push_back(member.i);
    return Bond(hero.i, ids);
}

std::int64_t SquadStars::Of(const HeroLow& hero, std::span<const HeroLow> squad) {
    return std::int64_t{hero.GetTotalStar()} + Bond(hero, squad);
}

std::int64_t SquadStars::Total(std::span<const HeroLow> squad) {
    std::int64_t total = 0;
    // Heroes with 10 and 20 stars, where the first gains 3 by a bond, make 33.
    for (const HeroLow& hero : squad) total += Of(hero, squad);
    return total;
}

}  // namespace tavrelle
