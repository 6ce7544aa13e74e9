#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Saturate.h"
#include "game/rules/tables/SysStar.h"

namespace tavrelle {

inline constexpr int kSquadSize = 5;
/// Seven stars make a tier; the step to the next tier is a breakthrough.
inline constexpr int kStarsPerTier = 7;
inline constexpr int kTopStar = 28;

/// A hero that the player owns.
struct Hero {
    /// With the stars of its rebirths.
    int GetTotalStar() const;
    /// The star that counts for income: the top one once the hero has been reborn.
    int GetEarnStar() const { return live > 0 ? kTopStar : star; }
    /// The income ratio.
    double GetRadio() const;
    /// Null at the top.
    const SysStar* NextStar() const { return SysStarController::GetByStar(Saturate(std::int64_t{star} + 1)); }

    int sysId = 0;
    int star = 0;
    /// Rebirths.
    int live = 0;
};
BOOST_DESCRIBE_STRUCT(Hero, (), (sysId, star, live))

/// A hero as fight records and other players' squads list it.
struct HeroLow {
    /// The enemies of a stage, who share its stars among them.
    static std::vector<HeroLow> GetNumberSquad(std::span<const int> squad, int star);
    static HeroLow Of(const Hero& hero) { return {hero.sysId, hero.star, hero.live}; }
    Hero ToHero() const { return {i, s, l}; }
    int GetTotalStar() const { return ToHero().GetTotalStar(); }

    /// Id, star and rebirths.
    int i = 0, s = 0, l = 0;
};
BOOST_DESCRIBE_STRUCT(HeroLow, (), (i, s, l))

}  // namespace tavrelle
