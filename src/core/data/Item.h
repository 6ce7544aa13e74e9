#pragma once

#include <boost/describe/class.hpp>

namespace tavrelle {

/// An amount of a resource, or a change of that amount.
struct Item {
    int sysId = 0;
    int num = 0;
    bool operator==(const Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Item, (), (sysId, num))

}  // namespace tavrelle
