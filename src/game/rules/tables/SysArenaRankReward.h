#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A band of arena ranks with its daily jade.
struct SysArenaRankReward {
    static constexpr std::string_view kTable = "SysArenaRankReward";

    int sysId = 0;
    int min = 0;
    /// 0 for no end.
    int max = 0;
    int stone = 0;
};
BOOST_DESCRIBE_STRUCT(SysArenaRankReward, (), (sysId, min, max, stone))

struct SysArenaRankRewardController : TableReader<SysArenaRankReward> {
    /// A rank outside every band gets the last band's jade.
    static int GetRewardNumByRank(int rank) {
        for (const SysArenaRankReward* band : GetList()) {
            if (band->min <= rank && (band->max >= rank || band->max == 0)) return band->stone;
        }
        return GetList().empty() ? 0 : GetList().back()->stone;
    }
};

}  // namespace tavrelle
