#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A daily task: a number of draws from one pool.
struct SysTask {
    static constexpr std::string_view kTable = "SysTask";

    int sysId = 0;
    std::string desc;
    int drawId = 0, taskNum = 0;
    int rewardId = 0, rewardNum = 0;
};
BOOST_DESCRIBE_STRUCT(SysTask, (), (sysId, desc, drawId, taskNum, rewardId, rewardNum))

struct SysTaskController : SysIdReader<SysTask> {};

}  // namespace tavrelle
