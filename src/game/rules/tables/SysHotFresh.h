#pragma once

#include <cstdint>
#include <string_view>

#include <boost/describe/class.hpp>

#include "core/data/Saturate.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// The jade price of the day's n-th refresh of the hot heroes.
struct SysHotFresh {
    static constexpr std::string_view kTable = "SysHotFresh";

    int times = 0;
    int cost = 0;
};
BOOST_DESCRIBE_STRUCT(SysHotFresh, (), (times, cost))

struct SysHotFreshController : TableReader<SysHotFresh> {
    static const SysHotFresh* GetByTimes(int times) { return Unique<&SysHotFresh::times>(times); }
    /// The price of the next refresh when so many are left today.
    static int NextCost(int timesLeft) {
        const SysHotFresh* row =
            GetByTimes(Saturate(std::int64_t{SysGlobalController::main().hotFreshNum} - timesLeft + 1));
        return row ? row->cost : 0;
    }
};

}  // namespace tavrelle
