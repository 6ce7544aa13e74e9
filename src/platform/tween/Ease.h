#pragma once

#include <boost/describe/enum.hpp>

namespace tavrelle {

/// The pace of a movement.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    OutCubic,
    OutQuart,
    OutQuint,
    OutExpo,
    OutCirc,
    InBack,
    OutBack,
    OutBounce
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, OutQuart, OutQuint, OutExpo, OutCirc,
                    InBack, OutBack, OutBounce)

/// How far a movement has come when the share `time` (0 to 1) of its duration has passed.
float Eased(Ease ease, float time);

}  // namespace tavrelle
