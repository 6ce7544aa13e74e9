#pragma once

#include "core/data/Milliseconds.h"

namespace tavrelle::server {

/// The game's days, which turn at 06:00 local time.
class Calendar {
public:
    /// The first turn after `now`.
    static Milliseconds NextDay(Milliseconds now);
    /// The first turn on a Monday after `now`.
    static Milliseconds NextMonday(Milliseconds now);
    /// By the wall calendar; 0 is Sunday.
    static int DayOfWeek(Milliseconds now);
};

}  // namespace tavrelle::server
