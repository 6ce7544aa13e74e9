#pragma once

#include <algorithm>
#include <limits>

namespace tavrelle {

/// The nearest 32-bit integer, cut toward zero: amounts stop at the ends of the range instead of wrapping.
template <class Number>
constexpr int Saturate(Number value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<Number>(value, Limits::min(), Limits::max()));
}

}  // namespace tavrelle
