#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// A VIP level, with its daily reward.
struct SysVip {
    static constexpr std::string_view kTable = "SysVip";

    int level = 0;
    /// The experience from which the level holds.
    int score = 0;
    int diamond = 0, gold = 0, stone = 0;
    /// Speed-up cards.
    int time15 = 0, time30 = 0, time60 = 0;
    /// 地煞 and 天罡 souls.
    int soul1 = 0, soul2 = 0;
    int adFree = 0, breakStone = 0;
};
BOOST_DESCRIBE_STRUCT(SysVip, (),
                      (level, score, diamond, gold, stone, time15, time30, time60, soul1, soul2, adFree, breakStone))

struct SysVipController : TableReader<SysVip> {
    static const SysVip* GetByLevel(int level) { return Unique<&SysVip::level>(level); }
    /// The level that so much experience reaches.
    static int LevelFor(int experience) {
        for (const SysVip* row : GetList()) {
            if (row->score > experience) return row->level - 1;
        }
        return GetList().empty() ? 0 : GetList().back()->level;
    }
};

}  // namespace tavrelle
