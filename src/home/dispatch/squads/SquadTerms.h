#pragma once

#include <string>

#include "core/data/Milliseconds.h"
#include "core/net/Result.h"
#include "game/RoleModel.h"
#include "game/rules/role/SquadKind.h"
#include "game/rules/tables/SysGlobal.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// Everything in which the panels of the two squads differ.
struct SquadTerms {
    /// How long a squad idles before it is called due, and how its reminder button says so.
    struct Reminder {
        Milliseconds after;
        const char* text;
    };

    const SquadKind& kind;
    /// The squad's target in the lineup picker.
    int target;
    const char* currency;
    /// What the clock reads at the cap; null for the cap itself.
    const char* fullTime;
    std::string GlobalTexts::*help;

    Reminder early, late;
    bool RoleModel::*remindsLate;
    void (RoleModel::*toggleReminder)();

    Task<Result> (*claim)(bool ad);
    Task<Result> (*quickClaim)();
    const char* quickAdvert;
};

}  // namespace tavrelle
