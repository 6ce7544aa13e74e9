#pragma once

#include <cstddef>
#include <vector>

#include "core/data/Item.h"

namespace tavrelle {

/// Resource ids and amounts in turn, as the tables list rewards and prices.
using PairList = std::vector<int>;

/// A last id without its amount is left out.
inline std::vector<Item> ItemsOf(const PairList& pairs) {
    std::vector<Item> items;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) items.push_back({pairs[i], pairs[i + 1]});
    return items;
}

/// The one reward of a row that has only one.
inline Item FirstItemOf(const PairList& pairs) {
    return pairs.size() < 2 ? Item() : Item{pairs[0], pairs[1]};
}

}  // namespace tavrelle
