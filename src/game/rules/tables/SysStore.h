#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "core/data/Saturate.h"
#include "game/rules/tables/PairList.h"
#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A kind of goods in the shop.
struct SysStore {
    static constexpr std::string_view kTable = "SysStore";

    /// What one piece costs at `dis` tenths of the price, or in full below 1; absent when it is free.
    std::optional<Item> PriceAt(int dis) const {
        constexpr int kTenths = 10;
        if (price.size() < 2) return std::nullopt;
        return Item{price[0], dis < 1 ? price[1] : Saturate(std::int64_t{price[1]} * dis / kTenths)};
    }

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
