#pragma once

#include "game/rules/tables/SysLuckyDraw.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// What the three screens that draw have in common.
struct Draws {
    /// Says so in a tip when the player cannot pay for the pool.
    static bool CanPay(const SysLuckyDraw& pool);
    /// Draws once and hands the outcome to the result screen, which opens with `isShow`. False when nothing was drawn.
    static Task<bool> Draw(int poolId, bool isShow);
};

}  // namespace tavrelle
