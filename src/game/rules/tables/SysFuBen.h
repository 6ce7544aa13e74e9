#pragma once

#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A dungeon.
struct SysFuBen {
    static constexpr std::string_view kTable = "SysFuBen";

    int sysId = 0;
    /// 0 to 4: which of a hero's flags decides between gold and diamonds.
    int index = 0;
    std::string name;
    /// Seconds for one run.
    int time = 0;
    /// What one run pays for each unit of a hero's income ratio.
    int gold = 0, dia = 0;
};
BOOST_DESCRIBE_STRUCT(SysFuBen, (), (sysId, index, name, time, gold, dia))

struct SysFuBenController : SysIdReader<SysFuBen> {
    static const SysFuBen* GetByIndex(int index) { return Unique<&SysFuBen::index>(index); }
    static const Rows& GetListByName(const std::string& name) { return Group<&SysFuBen::name>(name); }
};

}  // namespace tavrelle
