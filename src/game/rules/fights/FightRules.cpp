/*
 * Works out duels, arena jade, trial rewards and boss checks from the role and the tables. Heroes
 * and boss levels without a row give 0 instead of failing, and the special heroes' bonuses come
 * through `RoleState`.
 */
#include "game/rules/fights/FightRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/data/ListExtension.h"
#include "core/data/Saturate.h"
#include "game/rules/tables/SysArenaRankReward.h"
#include "game/rules/tables/SysBoss.h"
#include "game/rules/tables/SysGlobal.h"

namespace tavrelle {

namespace {

/// The jade for each rank gained, down to the rank `last`.
struct Band {
    // Inclusive; 64 bits wide so that `last + 1` cannot overflow in the final band.
    std::int64_t last;
    int jade;
};
// Must rise by `last`, since `HighRankJade` carries its rank from one band into the next.
constexpr std::array kHighRankBands{Band{0, 2},   Band{50, 15}, Band{100, 12},
                                    Band{200, 9}, Band{500, 5}, Band{std::numeric_limits<int>::max(), 2}};

}  // namespace

int FightRules::Duel(int hero, int element) {
    const SysRole* row = SysRoleController::GetBySysId(hero);
    return row ? row->Fight(element) : 0;
}

int FightRules::ElementOf(int hero) {
    const SysRole* row = SysRoleController::GetBySysId(hero);
    return row ? row->p : 0;
}

int FightRules::DayRankJade(const RoleState& player, int rank) {
    return player.WithBonus(SysArenaRankRewardController::GetRewardNumByRank(rank), SpecialHero::kArena);
}

std::int64_t FightRules::HighRankJade(const Role& role) {
    std::int64_t jade = 0, rank = role.jjcRankHigh;
    for (const Band& band : kHighRankBands) {
        // From best rank 40 with 120 already rewarded, the bands give 11 * 15, 50 * 12 and 19 * 9,
        // in all 936 jade; rank 120 itself is not paid again.
        const std::int64_t ranks =
            std::max<std::int64_t>(std::min<std::int64_t>(band.last + 1, role.jjcRankRd) - rank, 0);
        jade += ranks * band.jade;
        rank += ranks;
    }
    return jade;
}

TrialReward FightRules::TrialRewardOf(const RoleState& player) {
    const SysGlobal& global = SysGlobalController::main();
    const std::int64_t score = player.main.testScore;
    // With a score of 250 and a ratio of 100 this is 2 + 1 = 3 souls; a 10% bonus of 0.3 is then
    // rounded up to 1 more.
    const std::int64_t souls = (global.testSSRRadio == 0 ? 0 : score / global.testSSRRadio) + 1;
    const float extraSouls =
        std::ceil(static_cast<float>(player.BonusPercent(SpecialHero::kTrial)) / 100 * static_cast<float>(souls));
    return {.gold = player.WithBonus(score * global.testGoldRadio, SpecialHero::kTrial),
            .souls = Saturate(static_cast<double>(souls) + extraSouls),
            .wholeCard = score >= global.testSSR && !player.GetHero(player.main.testBoss)};
}

bool FightRules::HasFoughtBoss(const Role& role, int hero) {
    // Picks `bad` or `bat` by quality; a hero that is not normal is looked up in `bat`.
    return ListExtension::Contains(role.*FoughtList(SysRoleController::QualityOf(hero)), hero);
}

int FightRules::BossHealth(int level) {
    const SysBoss* row = SysBossController::GetByLevel(level);
    return row ? row->HP : 0;
}

}  // namespace tavrelle
