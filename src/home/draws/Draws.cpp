/*
 * Checks that a pool can be paid for, requests one draw and hands both parts of the reply to
 * RoleModel. Callers learn from the returned bool whether a draw took place.
 */
#include "home/draws/Draws.h"

#include "core/data/GameEvent.h"
#include "core/models/GameModel.h"
#include "core/net/Result.h"
#include "game/RoleController.h"
#include "game/RoleModel.h"
#include "game/rules/tables/SysResource.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

bool Draws::CanPay(const SysLuckyDraw& pool) {
    // A free pool passes before its cost is looked at.
    if (pool.free || GameModel::Get<RoleModel>().IsCost(pool.costId, pool.costNum)) return true;
    UIComponent::PopRedTip(SysResourceController::NameOf(pool.costId) + "不足");
    return false;
}

Task<bool> Draws::Draw(int poolId, bool isShow) {
    const SysLuckyDraw* pool = SysLuckyDrawController::GetBySysId(poolId);
    // An unknown pool fails silently, while one the player cannot pay for has already raised its
    // tip.
    if (!pool || !CanPay(*pool)) co_return false;
    const Result result = co_await RoleController::LuckyDraw(poolId, true);
    if (!result.IsOk()) co_return false;
    GameModel::Get<RoleModel>().LuckyDrawResult(result.GetData(GameEvent::luckyDrawChange),
                                                result.GetData(GameEvent::luckyDrawResult), isShow);
    co_return true;
}

}  // namespace tavrelle
