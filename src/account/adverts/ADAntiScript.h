#pragma once

#include <cstddef>

#include <boost/describe/class.hpp>

#include "core/data/Milliseconds.h"
#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// A touch on the advert popup. The coordinates are cut to two decimals.
struct ADTouchInfo {
    bool IsAt(const ADTouchInfo& other) const { return x == other.x && y == other.y; }

    Milliseconds time = 0;
    double x = 0, y = 0;
};
BOOST_DESCRIBE_STRUCT(ADTouchInfo, (), (time, x, y))

/// Tells a script from a finger: a finger does not hit one exact point again and again, nor keep exact time.
class ADAntiScript {
public:
    static constexpr const char* DataKey = "广告防脚本_ADAntiScript";
    static constexpr std::size_t MaxDataNum = 100;
    /// Two intervals that differ by no more than this are a rhythm.
    static constexpr Milliseconds offsetMs = 50;
    /// So many rhythms fail the check, and so many repeats of one point.
    static constexpr int errorNum = 1;
    static constexpr int 连续性的相近点检查数量 = 4;

    /// True when the touch passes. It is remembered across restarts; a failure starts the history afresh.
    static bool Check(double x, double y);
    static bool Check(Vec2 touch) { return Check(touch.x, touch.y); }
};

}  // namespace tavrelle
