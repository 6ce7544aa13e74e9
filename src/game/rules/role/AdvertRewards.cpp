/*
 * Works out a balloon's reward by its type, with the special hero's bonus applied after the
 * multiplication.
 */
#include "game/rules/role/AdvertRewards.h"

#include <cstdint>

#include "game/rules/tables/SysResource.h"

namespace tavrelle {

Item AdvertRewards::Balloon(const RoleState& player, int multiple) {
    const SysGlobal& global = SysGlobalController::main();
    // Gold stands for a type that is neither diamond nor jade.
    Item reward{SysResourceController::GetGoldSysId(), global.balloonGoldNum};
    if (player.main.ballonType == kDiamondBalloon)
        reward = {SysResourceController::GetDiaSysId(), global.balloonDiaNum};
    if (player.main.ballonType == kJadeBalloon)
        reward = {SysResourceController::GetStoneSysId(), global.balloonStoneNum};
    // Multiplied in 64 bits, so that a large amount does not overflow before the bonus.
    return {reward.sysId, player.WithBonus(std::int64_t{reward.num} * multiple, SpecialHero::kBalloon)};
}

}  // namespace tavrelle
