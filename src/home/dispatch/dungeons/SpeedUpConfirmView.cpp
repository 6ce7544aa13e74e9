/*
 * Spends speed-up cards on a running expedition. The base class's buttons arrive through OnPick
 * and those for a whole kind are wired here, but both end in Use with a different server call.
 * After a success the bubble closes if the expedition is over, and otherwise stays open with new
 * counts.
 */
#include "home/dispatch/dungeons/SpeedUpConfirmView.h"

#include <cstddef>
#include <utility>

#include "core/time/TimeExtenstion.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

/// From the middle of a dungeon's card to just above its speed-up button.
constexpr Vec2 kOffset{250, -380};

}  // namespace

void SpeedUpConfirmView::ShowView(std::shared_ptr<FuBen> expedition, Widget* anchor) {
    if (!expedition) return;
    auto& bubble =
        UIManager::ShowPopup<SpeedUpConfirmView>(PkgName::Main, ComName::SpeedUpConfirm, anchor, PopupDirection::Down);
    bubble.info = std::move(expedition);
    // This comes after ShowPopup, so it replaces the place that the popup got from its anchor.
    bubble.view->SetPosition(UIManager::GetLocalToRoot(anchor) + kOffset);
}

void SpeedUpConfirmView::SetView(Component* component) {
    SpeedCardBubble::SetView(component);
    // The buttons are listed in the order of kSpeedUpCards, since the index alone pairs them.
    for (std::size_t kind = 0; Button * button : {speedUp15AllBtn, speedUp30AllBtn, speedUp60AllBtn})
        button->onClick.Add([this, card = kSpeedUpCards[kind++]] { Use(card.sysId(), RoleController::SpeedUpAll); });
}

Task<> SpeedUpConfirmView::Use(int cardId, Task<Result> (*call)(int sysId, int itemId)) const {
    // One card is enough to ask, even when the call spends all of a kind.
    if (!roleModel->IsCost(cardId, 1)) co_return PopRedTip("加速卡不足");
    if (!(co_await call(info->sysId, cardId)).IsOk()) co_return;
    if (TimeExtenstion::Now() >= info->endtime) co_return Hide();
    FreshCounts();
    PopTip("加速成功!");
}

}  // namespace tavrelle
