/*
 * Describes achievement rows and groups them by tab; a row's type selects the counter that
 * RoleState compares with its goal.
 */
#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// What an achievement counts.
enum class AchiType {
    Heroes = 1,
    SsrHeroes = 2,
    GreenHeroes = 3,
    PinkHeroes = 4,
    GoldTenPulls = 11,
    DiamondTenPulls = 12,
    JadeTenPulls = 13
};

/// An achievement.
struct SysAchi {
    static constexpr std::string_view kTable = "SysAchi";

    int sysId = 0;
    std::string name;
    int rewardId = 0;
    int rewardNum = 0;
    // Starts at 0, which is none of the enumerators, so RoleState reports no progress for a row
    // whose type was not set.
    AchiType type{};
    /// The progress that earns it.
    int done = 0;
    /// Its tab, 1 to 3.
    int type2 = 0;
};
BOOST_DESCRIBE_STRUCT(SysAchi, (), (sysId, name, rewardId, rewardNum, type, done, type2))

struct SysAchiController : SysIdReader<SysAchi> {
    static const Rows& GetListByType2(int type2) { return Group<&SysAchi::type2>(type2); }
};

}  // namespace tavrelle
