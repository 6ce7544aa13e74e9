#pragma once

#include <cstdlib>
#include <string>

namespace tavrelle {

/// The size and seed of the tests that go on for as long as they are asked to. CI runs them briefly;
/// `TAVRELLE_SCALE=100 TAVRELLE_SEED=7 ./dev test Endurance` runs them for a hundred times as long.
struct Endurance {
    static int Scaled(int count) { return count * FromEnvironment("TAVRELLE_SCALE", 1); }
    static unsigned Seed() { return static_cast<unsigned>(FromEnvironment("TAVRELLE_SEED", 1)); }

private:
    static int FromEnvironment(const char* name, int fallback) {
        return std::getenv(name) ? std::stoi(std::getenv(name)) : fallback;
    }
};

}  // namespace tavrelle
