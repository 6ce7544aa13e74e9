/*
 * Lists a card for each dungeon and, when a card asks for it, shows that expedition's lineup in a
 * bubble.
 */
#include "home/dispatch/dungeons/FuBenView.h"

#include "home/dispatch/dungeons/FuBenItem.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

void FuBenView::OpenLook(const FuBen& info, const SysFuBen& cfg, Vec2 xy) {
    lookCom->SetPosition(xy);
    lookCom->SetVisible(true);
    t0->Play();
    Preview(cfg, info.heroes);
}

void FuBenView::OnCreate() {
    LineupPreviewView::OnCreate();
    backBtn->onClick.Add([] { PopView(); });
    // This hides only the bubble; the back button is the one that leaves the screen.
    closeBtn->onClick.Add([this] { lookCom->SetVisible(false); });
    list->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<FuBenItem>(cell).SetConfig(*SysFuBenController::GetList().at(index)).Fresh();
    });
}

void FuBenView::OnActivate() {
    // The bubble may still be open from an earlier visit.
    lookCom->SetVisible(false);
    list->SetNumItems(SysFuBenController::GetList().size());
}

}  // namespace tavrelle
