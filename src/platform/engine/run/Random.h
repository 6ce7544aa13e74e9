#pragma once

#include <cstdint>

namespace tavrelle {

/// The client's one source of chance; seeded differently on each run unless a test seeds it.
class Random {
public:
    /// From `min` up to, but not including, `max`.
    static int Range(int min, int max);
    /// From 0 to 1.
    static float Value();
    static void Seed(std::uint32_t seed);
};

}  // namespace tavrelle
