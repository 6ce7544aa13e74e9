#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/PairList.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// How many prizes are on the wheel at a time.
inline constexpr int kWheelPrizes = 10;

/// A prize of the wheel.
struct SysTable {
    static constexpr std::string_view kTable = "SysTable";

    int sysId = 0;
    /// The grade, from 1, the best, to 4.
    int type = 0;
    int resId = 0;
    PairList rewards;
};
BOOST_DESCRIBE_STRUCT(SysTable, (), (sysId, type, resId, rewards))

struct SysTableController : SysIdReader<SysTable> {
    static const Rows& GetListByType(int type) { return Group<&SysTable::type>(type); }
    static const SysTable* GetByResId(int resId) { return Unique<&SysTable::resId>(resId); }

    /// What a wheel pack offers: the prizes of its grade, other than itself.
    static Rows ChoicesOf(int pack) {
        Rows choices = GetListByType(SysResourceController::TablePackType(pack));
        std::erase(choices, GetByResId(pack));
        return choices;
    }
};

}  // namespace tavrelle
