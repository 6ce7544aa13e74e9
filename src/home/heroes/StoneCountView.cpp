/*
 * Keeps two stone counts up to date on whichever screen derives from this one. The click handlers
 * are added once in OnCreate, while OnActivate subscribes to the two change events and then draws
 * the counts.
 */
#include "home/heroes/StoneCountView.h"

#include <string>

#include "core/data/GameEvent.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

void StoneCountView::OnCreate() {
    breakBtn->onClick.Add([this] {
        TipConfirmView::ShowViewGlobal(breakBtn, SysGlobalController::main().breakStoneDesc, 560, 100,
                                       PopupDirection::Down);
    });
    reliveBtn->onClick.Add([this] {
        TipConfirmView::ShowViewGlobal(reliveBtn, SysGlobalController::main().reliveDesc, 850, 280,
                                       PopupDirection::Down);
    });
}

void StoneCountView::OnActivate() {
    Listen(GameEvent::breakChange, &StoneCountView::FreshStones);
    Listen(GameEvent::liveChange, &StoneCountView::FreshStones);
    // Events report changes alone, so the first counts have to be drawn here.
    FreshStones();
}

void StoneCountView::FreshStones() const {
    // Both counts are read from the role model on each call, so either event can share this one
    // method.
    breakBtn->SetTitle(std::to_string(roleModel->GetItemNum(SysResourceController::GetBreakSysId())));
    reliveBtn->SetTitle(std::to_string(roleModel->GetItemNum(SysResourceController::GetReLiveSysId())));
}

}  // namespace tavrelle
