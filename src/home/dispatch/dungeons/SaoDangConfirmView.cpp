/*
 * Hands the chosen card kind and the dungeon on to SendView; no card is spent here.
 */
#include "home/dispatch/dungeons/SaoDangConfirmView.h"

#include <fmt/format.h>

#include "home/dispatch/lineup/SendView.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void SaoDangConfirmView::ShowView(const SysFuBen& dungeon, Widget* anchor) {
    UIManager::ShowPopup<SaoDangConfirmView>(PkgName::Main, ComName::SaoDangConfirm, anchor, PopupDirection::Up)
        .config = &dungeon;
}

void SaoDangConfirmView::OnPick(const SpeedUpCard& card) {
    // The cards for one run are enough to go on. If a run takes 4, a player with 3 gets the tip,
    // and the bubble stays open for another choice.
    if (!roleModel->IsCost(card.sysId(), card.PerRun(*config)))
        return PopTip(fmt::format("{0}分钟加速卡不足", card.minutes));
    SendView::ShowView(config->sysId, card.sysId());
    Hide();
}

}  // namespace tavrelle
