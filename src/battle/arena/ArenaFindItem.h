#pragma once

#include <boost/describe/class.hpp>

#include "battle/arena/ArenaEntryItem.h"
#include "game/rules/fights/Arenas.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// An opponent on offer, with the squad that defends its rank.
class ArenaFindItem final : public ArenaEntryItem {
public:
    /// The opponent that the player chose last.
    static Arenas& target();

    void SetView(Component* component) override;
    ArenaFindItem& SetInfo(const Arenas& entry);
    void Fresh() const;

private:
    void OnFight() const;

    List* lookList{};
    Button* fightBtn{};
    Arenas arenas;

    BOOST_DESCRIBE_CLASS(ArenaFindItem, (ArenaEntryItem), (), (), (lookList, fightBtn))
};

}  // namespace tavrelle
