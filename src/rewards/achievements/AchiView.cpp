/*
 * Wires the tabs and the virtual list, then fills them on activation. FreshList stores the entries
 * of the chosen group, and the renderer looks them up by index as cells are drawn.
 */
#include "rewards/achievements/AchiView.h"

#include "core/data/GameEvent.h"
#include "rewards/achievements/AchiItem.h"

namespace tavrelle {

void AchiView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    for (int group = 1; Button * tab : {roleBtn, starBtn, drawBtn}) {
        // Each handler captures its own number, 1 to 3 in tab order.
        tab->onClick.Add([this, chosen = group++] {
            type = chosen;
            FreshList();
            list->GetScrollPane()->SetPosition({});
        });
    }
    list->SetVirtual();
    list->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<AchiItem>(cell).SetConfig(*cfgs.at(index)).Fresh(); });
}

void AchiView::OnActivate() {
    Listen(GameEvent::achiDone, &AchiView::AchiDone);
    FreshList();
    FreshTabBadges();
}

void AchiView::FreshList() {
    // The entries must be replaced before the count is set, because the renderer indexes them.
    cfgs = SysAchiController::GetListByType2(type);
    list->SetNumItems(cfgs.size());
}

void AchiView::FreshTabBadges() const {
    for (int group = 1; Component * badge : {roleRedPoint, starRedPoint, drawRedPoint})
        badge->SetVisible(roleModel->HasDoneAchiByType2(group++));
}

}  // namespace tavrelle
