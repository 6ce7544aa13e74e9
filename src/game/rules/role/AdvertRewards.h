#pragma once

#include "core/data/Item.h"
#include "game/rules/role/RoleState.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysRole.h"

namespace tavrelle {

/// The rewards that the client previews beside an advert, and the server pays.
struct AdvertRewards {
    static constexpr int kGoldBalloon = 1, kDiamondBalloon = 2, kJadeBalloon = 3;

    /// What the player's balloon holds, `multiple` times over.
    static Item Balloon(const RoleState& player, int multiple);
    static int Jade(const RoleState& player) {
        return player.WithBonus(SysGlobalController::main().adStoneRewardNum, SpecialHero::kJadeAdvert);
    }
};

}  // namespace tavrelle
