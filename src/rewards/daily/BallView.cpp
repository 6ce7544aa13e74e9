/*
 * Offers a balloon's reward plainly or multiplied for an advert. Both ways end in OnClaimed, which
 * plays the sound and closes the view.
 */
#include "rewards/daily/BallView.h"

#include "core/audio/Sound.h"
#include "game/RoleController.h"
#include "game/rules/role/AdvertRewards.h"
#include "game/rules/tables/SysGlobal.h"
#include "home/claims/AdClaim.h"
#include "rewards/daily/RewardText.h"

namespace tavrelle {

void BallView::OnCreate() {
    backBtn->onClick.Add([this] { Close(); });
    getBtn->onClick.Add([this] { Claim(); });
    get10Btn->onClick.Add([this] {
        // Built at the click, so the text shows the reward for the role as it is then. The claim
        // itself sends only a flag, not the multiple.
        AdClaim{.anchor = get10Btn,
                .text = "观看广告\n十倍领取\n" + RewardFor(SysGlobalController::main().balloonRadio),
                .claim = [] { return RoleController::GetBalloonReward(true); },
                .onSuccess = [this] { OnClaimed(); }}
            .Run();
    });
}

void BallView::OnActivate() {
    reward->SetText(RewardFor(1));
}

std::string BallView::RewardFor(int multiple) const {
    return RewardText(AdvertRewards::Balloon(*roleModel, multiple));
}

Task<> BallView::Claim() {
    // After a failure the view stays open for another try.
    if ((co_await RoleController::GetBalloonReward(false)).IsOk()) OnClaimed();
}

void BallView::OnClaimed() {
    PlayEffect(Sound::kClaim);
    Close();
}

}  // namespace tavrelle
