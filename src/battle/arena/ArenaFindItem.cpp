/*
 * Draws an opponent's card and, when its button is pressed, hands the opponent over through
 * target() and opens the squad screen for a challenge.
 */
#include "battle/arena/ArenaFindItem.h"

#include "battle/cards/ArenaRankLookItem.h"
#include "battle/squad/ArenaSquadView.h"
#include "battle/squad/FightType.h"
#include "platform/engine/run/RunLocal.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

Arenas& ArenaFindItem::target() {
    static RunLocal<Arenas> chosen;
    return *chosen;
}

void ArenaFindItem::SetView(Component* component) {
    UIComponent::SetView(component);
    // OnFight reads arenas at the time of the press, so a reused card acts for its latest SetInfo.
    fightBtn->onClick.Add([this] { OnFight(); });
}

ArenaFindItem& ArenaFindItem::SetInfo(const Arenas& entry) {
    arenas = entry;
    return *this;
}

void ArenaFindItem::Fresh() const {
    t0->Play();
    FreshEntry(arenas);
    ArenaRankLookItem::ShowSquad(lookList, arenas.h);
}

void ArenaFindItem::OnFight() const {
    // Returns before target() is written, so a refused press leaves the earlier choice in place.
    if (!roleModel->HasJJCNum()) return PopTip("竞技场挑战次数已用完");
    target() = arenas;
    ArenaSquadView::ShowView(FightType::竞技场挑战);
}

}  // namespace tavrelle
