#pragma once

#include "core/net/BaseController.h"
#include "core/net/Result.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// The boards of stars and of ten-pulls.
enum class RankType { Star = 1, Gold10, Dia10, Stone10 };
/// The luck boards of gold, diamond and jade ten-pulls: today's three, then those of all time.
enum class LuckType { Luck1 = 1, Luck2, Luck3, Luck11, Luck12, Luck13 };
enum class UnLuckType { Luck1 = 1, Luck2, Luck3, Luck11, Luck12, Luck13 };

// The calls that ask for a board. Its rows come as change records.

struct RankController : BaseController {
    static Task<Result> GetList(RankType type) { return Post(GameRequest("/rank/list", {{"type", type}})); }
};

struct LuckController : BaseController {
    static Task<Result> GetList(LuckType type) { return Post(GameRequest("/luck/list", {{"type", type}})); }
};

struct UnLuckController : BaseController {
    static Task<Result> GetList(UnLuckType type) { return Post(GameRequest("/unluck/list", {{"type", type}})); }
};

}  // namespace tavrelle
