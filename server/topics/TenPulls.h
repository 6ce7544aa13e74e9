#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/role/Records.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "server/frame/Call.h"
#include "server/frame/Dice.h"

namespace tavrelle::server {

// Where the draws and the boards meet.

/// What a ten-pull gave, and how lucky that was.
struct TenPull {
    int luck = 0;
    std::vector<LuckyDrawItem> items;
};
BOOST_DESCRIBE_STRUCT(TenPull, (), (luck, items))

/// A draw by the pool's real odds, for a generated player. Nobody pays, and nobody gains.
TenPull PretendDraw(const GameCall& call, Dice& dice, const SysLuckyDraw& pool);
/// Enters a player's ten-pull for the luck boards.
void RecordTenPull(GameCall& call, const SysLuckyDraw& pool, const TenPull& pull);

}  // namespace tavrelle::server
