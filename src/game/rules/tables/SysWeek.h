/*
 * Holds the sign-in table's rows, with one reward for a weekday, and finds a row by its weekday
 * number.
 */
#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A day of the weekly sign-in.
struct SysWeek {
    static constexpr std::string_view kTable = "SysWeek";

    /// 1 is Sunday.
    int week = 0;
    std::string date;
    int rewardId = 0, rewardNum = 0;
};
BOOST_DESCRIBE_STRUCT(SysWeek, (), (week, date, rewardId, rewardNum))

struct SysWeekController : TableReader<SysWeek> {
    // Null when no row has the number; of rows sharing it, the last.
    static const SysWeek* GetByWeek(int week) { return Unique<&SysWeek::week>(week); }
};

}  // namespace tavrelle
