#pragma once

#include <optional>
#include <string_view>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A star level, with what it costs to reach.
struct SysStar {
    static constexpr std::string_view kTable = "SysStar";

    /// The currency and the amount that a hero of that quality pays; absent for an unknown quality.
    std::optional<Item> PriceFor(int quality) const {
        switch (quality) {
            case Quality::kNormal: return Item{SysResourceController::GetGoldSysId(), normal};
            case Quality::kSsr: return Item{SysResourceController::GetDiaSysId(), ssr};
            case Quality::kSpecial: return Item{SysResourceController::GetStoneSysId(), special};
            default: return std::nullopt;
        }
    }

    int star = 0;
    int soul = 0, breakStone = 0;
    /// The idle income ratio at this level.
    double ratio = 0;
    int ssr = 0, normal = 0, special = 0;
};
BOOST_DESCRIBE_STRUCT(SysStar, (), (star, soul, breakStone, ratio, ssr, normal, special))

struct SysStarController : TableReader<SysStar> {
    static const SysStar* GetByStar(int star) { return Unique<&SysStar::star>(star); }
};

}  // namespace tavrelle
