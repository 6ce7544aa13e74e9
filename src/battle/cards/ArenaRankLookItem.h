#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/role/Hero.h"
#include "home/cards/CompactHeroCard.h"
#include "platform/widgets/lists/List.h"

namespace tavrelle {

/// The compact card of a hero in anybody's squad.
class ArenaRankLookItem final : public CompactHeroCard {
public:
    /// Fills a list with the cards of a squad, each with the stars that its bonds give it there.
    static void ShowSquad(List* list, std::vector<HeroLow> squad);

    ArenaRankLookItem& SetInfo(const HeroLow& hero);
    /// Hides the card for an id that the tables lack.
    void Fresh() const;

    BOOST_DESCRIBE_CLASS(ArenaRankLookItem, (CompactHeroCard), (), (), ())
};

}  // namespace tavrelle
