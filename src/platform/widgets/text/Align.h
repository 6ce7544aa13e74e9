#pragma once

#include <boost/describe/enum.hpp>

namespace tavrelle {

enum class Align { Left, Center, Right };
BOOST_DESCRIBE_ENUM(Align, Left, Center, Right)

enum class VAlign { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(VAlign, Top, Middle, Bottom)

/// The share of the free room that comes before what is aligned.
constexpr float Share(Align align) {
    return static_cast<float>(align) / 2;
}
constexpr float Share(VAlign align) {
    return static_cast<float>(align) / 2;
}

}  // namespace tavrelle
