#pragma once

#include <random>
#include <set>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// Plays without any plan: mostly taps on controls that can be reached, now and then a stray touch, a drag or a text.
class RandomPlayer {
public:
    RandomPlayer(Driver& driver, unsigned seed) : driver(driver), dice(seed) {}

    void Step();

    int Below(int limit) { return static_cast<int>(dice() % static_cast<unsigned>(limit)); }
    /// The screens that have been on top.
    const std::set<std::string>& Visited() const { return visited; }

private:
    std::vector<Widget*> ReachableControls();
    Vec2 Somewhere();

    Driver& driver;
    std::mt19937 dice;
    std::set<std::string> visited;
};

}  // namespace tavrelle
