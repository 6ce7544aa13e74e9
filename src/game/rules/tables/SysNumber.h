#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/tables/PairList.h"
#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A stage of the stage challenge.
struct SysNumber {
    static constexpr std::string_view kTable = "SysNumber";

    int sysId = 0;
    /// The chapter.
    int number = 0;
    /// The stars of the whole enemy squad.
    int star = 0;
    std::vector<int> squad;
    PairList rewards;
};
BOOST_DESCRIBE_STRUCT(SysNumber, (), (sysId, number, star, squad, rewards))

struct SysNumberController : SysIdReader<SysNumber> {};

}  // namespace tavrelle
