#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/rules/tables/SysTable.h"

namespace tavrelle {

/// How the wheel's ten prizes lie among the twelve cells of its list, and the way round them.
struct WheelRing {
    static constexpr int kCells = 12;
    /// The cell at each position of the ring, clockwise. Cells 5 and 6 are the empty middle.
    static constexpr std::array<int, kWheelPrizes> refDict{0, 1, 2, 3, 7, 11, 10, 9, 8, 4};

    /// The cell of an entry of `Role::tableRewards`.
    static int CellOf(int prize) { return prize < kWheelPrizes / 2 ? prize : prize + kCells - kWheelPrizes; }
    /// Absent for a cell that is not on the ring.
    static std::optional<int> PositionOf(int cell);
    /// The positions that a spin visits: five laps from the first cell, and on to the second.
    static std::vector<int> Path(int fromCell, int toCell);
};

}  // namespace tavrelle
