#pragma once

#include <span>
#include <vector>

#include "game/rules/fights/Arenas.h"
#include "game/rules/role/Hero.h"
#include "server/frame/Call.h"
#include "server/frame/Dice.h"

namespace tavrelle::server {

/// How blows are dealt and fights decided.
struct Combat {
    /// What a blow is worth for each star behind it, before the element and chance have their say.
    static constexpr int kPointsPerStar = 100;

    /// The request's five heroes; refuses fewer, and any that are repeated or not owned.
    static std::vector<HeroLow> SquadOf(const GameCall& call);
    static int RandomElement(Dice& dice) { return dice.Between(1, 3); }

    static int Blow(Dice& dice, const HeroLow& hero, std::span<const HeroLow> squad, int againstElement);
    /// The heroes meet in their order, and the higher total wins. The attacker strikes first, and so a little harder.
    static ArenaResult Fight(Dice& dice, const Arenas& attacker, const Arenas& defender);
};

}  // namespace tavrelle::server
