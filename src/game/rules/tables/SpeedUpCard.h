#pragma once

#include <array>

#include "core/data/Milliseconds.h"
#include "core/data/Saturate.h"
#include "game/rules/tables/SysFuBen.h"
#include "game/rules/tables/SysResource.h"

namespace tavrelle {

/// A kind of card that shortens an expedition.
struct SpeedUpCard {
    /// Null for any other resource.
    static const SpeedUpCard* Of(int resource);

    /// How many of these cards a sweep counts for one run.
    int PerRun(const SysFuBen& dungeon) const { return Saturate(dungeon.time * kSecond / (minutes * kMinute)); }

    int minutes;
    int (*sysId)();
};

inline constexpr std::array kSpeedUpCards{
    SpeedUpCard{15, SysResourceController::GetSpeedUp15SysId},
    SpeedUpCard{30, SysResourceController::GetSpeedUp30SysId},
    SpeedUpCard{60, SysResourceController::GetSpeedUp60SysId},
};

inline const SpeedUpCard* SpeedUpCard::Of(int resource) {
    for (const SpeedUpCard& card : kSpeedUpCards) {
        if (card.sysId() == resource) return &card;
    }
    return nullptr;
}

}  // namespace tavrelle
