/*
 * Converts between list cells and ring positions, and builds the path of a spin.
 */
#include "home/shop/wheel/WheelRing.h"

#include <algorithm>

#include "core/data/ListExtension.h"

namespace tavrelle {

namespace {

constexpr int kLaps = 5;

}  // namespace

std::optional<int> WheelRing::PositionOf(int cell) {
    const auto* found = std::ranges::find(refDict, cell);
    return found == refDict.end() ? std::nullopt : std::optional(static_cast<int>(found - refDict.begin()));
}

std::vector<int> WheelRing::Path(int fromCell, int toCell) {
    std::vector<int> path;
    if (const auto start = PositionOf(fromCell)) path.push_back(*start);
    const auto step = [&path] { return path.emplace_back((ListExtension::Top(path) + 1) % kWheelPrizes); };
    // From position 0, 50 steps lead back to 0.
    for (int count = 0; count < kLaps * kWheelPrizes; ++count) step();
    // A goal at position 4 adds four steps, while a goal equal to the start adds a full sixth lap.
    // `value()` throws for a cell off the ring.
    const int goal = PositionOf(toCell).value();
    while (step() != goal) continue;
    return path;
}

}  // namespace tavrelle
