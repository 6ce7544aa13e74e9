#include "home/claims/AdClaim.h"

#include "core/models/GameModel.h"
#include "game/RoleModel.h"

namespace tavrelle {

namespace {

Task<> Claim(AdClaim offer) {
    if ((co_await offer.claim()).IsOk()) Call(offer.onSuccess);
}

}  // namespace

void AdClaim::Run() const {
    const RoleModel& role = GameModel::Get<RoleModel>();
    if (role.HasAdFree() && role.GetFreeAdSetting()) Claim(*this);
}

}  // namespace tavrelle
