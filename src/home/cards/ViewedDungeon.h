#pragma once

#include "game/rules/tables/SysFuBen.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

/// The dungeon that the player is looking at, or null. Hero cards mark who earns diamonds there.
inline const SysFuBen*& ViewedDungeon() {
    static RunLocal<const SysFuBen*> fubenCfg;
    return *fubenCfg;
}

}  // namespace tavrelle
