#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/PairList.h"
#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A kind of goods in the shop.
struct SysStore {
    static constexpr std::string_view kTable = "SysStore";

    int sysId = 0;
    std::string name;
    /// The daily stock.
    int num = 0;
    /// Hidden until the player holds its price, and never discounted.
    bool isUnlock = false;
    PairList rewards;
    /// Empty when free.
    PairList price;
};
BOOST_DESCRIBE_STRUCT(SysStore, (), (sysId, name, num, isUnlock, rewards, price))

struct SysStoreController : SysIdReader<SysStore> {};

}  // namespace tavrelle
