#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rules/role/Hero.h"

namespace tavrelle::server {

/// One of the generated players who people the ladder and the boards. All about a rival follows from its number,
/// so none is stored; the lower the number, the stronger it is.
class Rival {
public:
    /// The numbers run from 1 to this.
    static constexpr int kCount = 1000;

    explicit Rival(int number) : number(number) {}

    /// Below every real player's.
    std::string Id() const;
    /// Like real players, a few have never chosen one.
    std::optional<std::string> Name() const;
    std::vector<HeroLow> Squad() const;
    /// From `least` for the last rival to `most` for the first, rising slowly at first so that a newcomer gets on.
    int Scaled(int least, int most) const;

private:
    int number;
};

}  // namespace tavrelle::server
