#pragma once

#include <vector>

#include "game/rules/role/Hero.h"

namespace tavrelle {

/// The heroes of a squad or an expedition, slot by slot; 0 is an empty slot.
using Lineup = std::vector<int>;

/// The heroes in exactly five slots, however many there are of them.
inline Lineup InFiveSlots(std::vector<int> heroes) {
    heroes.resize(kSquadSize);
    return heroes;
}

}  // namespace tavrelle
