#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavrelle {

/// A moment since the Unix epoch, or a length of time.
using Milliseconds = std::int64_t;

inline constexpr Milliseconds kSecond = 1000;
inline constexpr Milliseconds kMinute = 60 * kSecond;
inline constexpr Milliseconds kHour = 60 * kMinute;
inline constexpr Milliseconds kDay = 24 * kHour;

/// Sums and differences of times from outside, which may be anything: they stop at the ends of the range.
constexpr Milliseconds Later(Milliseconds moment, Milliseconds by) {
    Milliseconds sum = 0;
    if (!__builtin_add_overflow(moment, by, &sum)) return sum;
    return by > 0 ? std::numeric_limits<Milliseconds>::max() : std::numeric_limits<Milliseconds>::min();
}

constexpr Milliseconds Between(Milliseconds earlier, Milliseconds later) {
    return Later(later, -std::max(earlier, -std::numeric_limits<Milliseconds>::max()));
}

}  // namespace tavrelle
