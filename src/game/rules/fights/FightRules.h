#pragma once

#include <cstdint>

#include "game/rules/role/Role.h"
#include "game/rules/role/RoleState.h"
#include "game/rules/tables/SysRole.h"

namespace tavrelle {

/// What a trial's score is worth.
struct TrialReward {
    int gold = 0;
    /// Of the trial boss.
    int souls = 0;
    bool wholeCard = false;
};

/// What the screens preview and the server pays, and who may still fight.
struct FightRules {
    /// The duel of a hero's element against another: 1 for a win, -1 for a loss, else 0.
    static int Duel(int hero, int element);
    /// 0 for an id without a row.
    static int ElementOf(int hero);

    static int DayRankJade(const RoleState& player, int rank);
    /// For each rank between the best one reached and the best one rewarded.
    static std::int64_t HighRankJade(const Role& role);
    static TrialReward TrialRewardOf(const RoleState& player);

    /// The heroes of a quality's group that have struck the boss since the group was last reset.
    static constexpr auto FoughtList(int quality) { return quality == Quality::kNormal ? &Role::bad : &Role::bat; }
    static bool HasFoughtBoss(const Role& role, int hero);
    /// 0 for a level without a row.
    static int BossHealth(int level);
};

}  // namespace tavrelle
