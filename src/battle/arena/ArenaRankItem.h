/*
 * Declares a ranking row that is filled by SetInfo and then drawn by Fresh; both return the row,
 * so the calls can be chained.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "battle/arena/ArenaEntryItem.h"
#include "game/rules/fights/Arenas.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

class ArenaRankView;

/// A row of the arena's ranking.
class ArenaRankItem final : public ArenaEntryItem {
public:
    void SetView(Component* component) override;
    ArenaRankItem& SetInfo(const Arenas& entry);
    ArenaRankItem& Fresh(bool animate);

private:
    Controller* viewCtr{};
    Button* lookBtn{};
    ArenaRankView* rankView = nullptr;
    // A copy, because the look button reads it long after SetInfo has returned.
    Arenas info;

    BOOST_DESCRIBE_CLASS(ArenaRankItem, (ArenaEntryItem), (), (), (viewCtr, lookBtn))
};

}  // namespace tavrelle
