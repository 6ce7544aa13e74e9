#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// The ids of the draw pools.
struct DrawPool {
    static constexpr int kFreeGold = 1, kSingleGold = 2, kTenGold = 3;
    static constexpr int kFreeDiamond = 4, kSingleDiamond = 5, kTenDiamond = 6;
    static constexpr int kSingleJade = 7, kTenJade = 8;
};

/// A draw pool.
struct SysLuckyDraw {
    static constexpr std::string_view kTable = "SysLuckyDraw";

    bool IsTenPull() const { return num == 10; }

    int sysId = 0;
    std::string name;
    /// Results of one draw.
    int num = 0;
    int costId = 0, costNum = 0;
    /// Free draws a day.
    int freeNum = 0;
    bool free = false;
    /// The odds, as the player reads them.
    std::string desc;

    /// For the server: seconds between free draws, and the odds in thousandths of a 天罡, a 地煞, a special hero,
    /// 天罡 souls, 地煞 souls and supplies.
    int cooldown = 0;
    std::vector<int> odds;
};
BOOST_DESCRIBE_STRUCT(SysLuckyDraw, (), (sysId, name, num, costId, costNum, freeNum, free, desc, cooldown, odds))

struct SysLuckyDrawController : SysIdReader<SysLuckyDraw> {};

}  // namespace tavrelle
