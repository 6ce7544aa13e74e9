#pragma once

#include <vector>

#include "core/data/Milliseconds.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"

namespace tavrelle {

/// Everything in which the two mercenary squads differ, so that their rules are written once.
struct SquadKind {
    int quality;
    /// The special hero that earns along just by being owned.
    int helper;
    /// What a minute pays for each unit of income ratio.
    double base;
    int (*currency)();

    std::vector<int> Role::*heroes;
    Milliseconds Role::*lastGetTime;
    Milliseconds Role::*changeTime;
    int Role::*banked;
    int Role::*quickLeft;

    int SysGlobal::*ceiling;
    int SysGlobal::*quickNum;
    int SysGlobal::*quickEarnTime;
};

inline constexpr SquadKind kGoldSquad{
    Quality::kNormal,
    SpecialHero::kIdleGold,
    1.0,
    SysResourceController::GetGoldSysId,
    &Role::squad,
    &Role::lastGetSquadTime,
    &Role::changeTime,
    &Role::changeTimeGold,
    &Role::quickNum,
    &SysGlobal::hangCeiling,
    &SysGlobal::quickNum,
    &SysGlobal::quickEarnTime,
};

inline constexpr SquadKind kDiamondSquad{
    Quality::kSsr,
    SpecialHero::kIdleDiamonds,
    0.2,
    SysResourceController::GetDiaSysId,
    &Role::squad2,
    &Role::lastGetSquadTime2,
    &Role::changeTime2,
    &Role::changeTimeGold2,
    &Role::quickNum2,
    &SysGlobal::hangCeiling2,
    &SysGlobal::quickNum2,
    &SysGlobal::quickEarnTime2,
};

}  // namespace tavrelle
