/*
 * Fills the lineup panel that its derived screens share.
 */
#include "home/dispatch/dungeons/LineupPreviewView.h"

#include <algorithm>
#include <cstddef>

#include "game/rules/role/Hero.h"
#include "home/dispatch/lineup/SendSelectItem.h"
#include "home/dispatch/lineup/SendView.h"

namespace tavrelle {

void LineupPreviewView::OnCreate() {
    AutoBindGObject(lookCom);
    lookList->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<SendSelectItem>(cell).SetInfo(shown.at(index)).Fresh(); });
}

void LineupPreviewView::Preview(const SysFuBen& dungeon, const Lineup& heroes) {
    // This sets SendView's own dungeon, not a copy for the panel, so a preview changes it there
    // too.
    SendView::fubenCfg() = &dungeon;
    // The renderer reads this copy by index, so it is replaced before the list gets its new
    // length.
    shown = heroes;
    reward->SetText("固定收益:" + roleModel->CalcFubenReward(dungeon.sysId, shown));
    lookList->SetNumItems(std::min<std::size_t>(shown.size(), kSquadSize));
}

}  // namespace tavrelle
