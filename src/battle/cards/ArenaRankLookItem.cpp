/*
 * Fills a list with hero cards built from a squad's HeroLow records.
 */
#include "battle/cards/ArenaRankLookItem.h"

#include <memory>

#include "game/rules/fights/SquadStars.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void ArenaRankLookItem::ShowSquad(List* list, std::vector<HeroLow> squad) {
    if (squad.size() > kSquadSize) squad.resize(kSquadSize);
    // The list keeps this renderer after ShowSquad returns, so it holds its own squad. The copy is
    // made after the cut, so rows and bonds count the same heroes.
    list->SetItemRenderer([squad](int index, Component* cell) {
        const HeroLow& hero = squad.at(index);
        auto& card = UIManager::AddComponent<ArenaRankLookItem>(cell);
        card.SetInfo(hero).Fresh();
        card.SetNewStar(SquadStars::Bond(hero, squad));
    });
    list->SetNumItems(squad.size());
}

ArenaRankLookItem& ArenaRankLookItem::SetInfo(const HeroLow& hero) {
    SetHero(std::make_shared<Hero>(hero.ToHero()));
    return *this;
}

void ArenaRankLookItem::Fresh() const {
    view->SetVisible(cfg != nullptr);
    FreshFace();
}

}  // namespace tavrelle
