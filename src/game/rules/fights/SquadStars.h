#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/rules/role/Hero.h"
#include "game/rules/role/RoleState.h"

namespace tavrelle {

/// How many stars a squad fights with: its heroes' own, and those that the bonds among them add.
struct SquadStars {
    /// Those of these heroes that the player owns, in their order.
    static std::vector<HeroLow> Owned(const RoleState& player, std::span<const int> heroes);

    static int Bond(int hero, std::span<const int> heroes);
    static int Bond(const HeroLow& hero, std::span<const HeroLow> squad);
    static std::int64_t Of(const HeroLow& hero, std::span<const HeroLow> squad);
    static std::int64_t Total(std::span<const HeroLow> squad);
};

}  // namespace tavrelle
