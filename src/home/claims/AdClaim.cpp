#include "home/claims/AdClaim.h"

#include <utility>

#include "account/adverts/ADConfirmView.h"
#include "core/models/GameModel.h"
#include "game/RoleController.h"
#include "game/RoleModel.h"
#include "home/claims/MakeUpView.h"

namespace tavrelle {

namespace {

RoleModel& Player() {
    return GameModel::Get<RoleModel>();
}

/// With `makeUp` the player has watched an advert for this, and a failure leads to the compensation dialog.
Task<> Claim(AdClaim offer, bool makeUp) {
    const std::string playerId = Player().GetPlayerId();
    const Result result = co_await offer.claim();
    if (Player().GetPlayerId() != playerId) co_return;
    if (result.IsOk()) co_return Call(offer.onSuccess);
    if (makeUp) MakeUpView::ShowView(result);
}

/// The server, not the advert library, says whether the advert paid out.
Task<> ClaimAfterAdvert(AdClaim offer, std::string playerId) {
    if (Player().GetPlayerId() != playerId) co_return;
    co_await RoleController::TryGetAdFree({});
    if (Player().GetPlayerId() != playerId) co_return;
    if (!Player().IsGetedAdFree()) co_return MakeUpView::ShowView();
    co_await Claim(std::move(offer), true);
}

}  // namespace

void AdClaim::Run() const {
    if (Player().HasAdFree() && Player().GetFreeAdSetting()) {
        Claim(*this, false);
        return;
    }
    Player().SaveAdNum();
    const auto onClosed = [offer = *this, playerId = Player().GetPlayerId()](bool /*paidOut*/) {
        ClaimAfterAdvert(offer, playerId);
    };
    ADConfirmView::ShowViewCenter(anchor, text, onClosed, direction);
}

}  // namespace tavrelle
