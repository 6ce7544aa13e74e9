/*
 * Draws random numbers from one generator per run, which `Seed` can restart for a repeatable
 * sequence.
 */
#include "platform/engine/run/Random.h"

#include <random>

#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

struct State {
    std::mt19937 generator{std::random_device{}()};
};
RunLocal<State> state;

}  // namespace

int Random::Range(int min, int max) {
    // The distribution includes both ends, hence `max - 1`: `Range(0, 3)` gives 0, 1 or 2. An
    // empty range gives `min`.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(state->generator);
}

float Random::Value() {
    return std::uniform_real_distribution(0.F, 1.F)(state->generator);
}

void Random::Seed(std::uint32_t seed) {
    state->generator.seed(seed);
}

}  // namespace tavrelle
