/*
 * Fills the text and medal widgets that opponent cards and ranking rows share; both derive from
 * this class and call FreshEntry from their own Fresh.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "battle/cards/Medal.h"
#include "game/RoleModel.h"
#include "game/rules/fights/Arenas.h"
#include "game/rules/fights/SquadStars.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextField.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// What an opponent's card and a row of the ranking both tell of a player.
class ArenaEntryItem : public UIComponent {
protected:
    // Keeps no copy of the entry, so a changed entry needs another call. The star figure is summed
    // from the squad in entry.h.
    void FreshEntry(const Arenas& entry) const {
        Medal::Show(colorCtr, rankText, entry.r);
        idText->SetText(entry.i);
        nickNameText->SetText(NameOrId(entry.n, entry.i));
        starText->SetText(std::to_string(SquadStars::Total(entry.h)));
    }

    TextField *rankText{}, *idText{}, *nickNameText{}, *starText{};
    Controller* colorCtr{};
    Transition* t0{};
    RoleModel* roleModel{};

    // Only the members listed here are described, so a new widget pointer has to be added to the
    // list as well.
    BOOST_DESCRIBE_CLASS(ArenaEntryItem, (UIComponent), (),
                         (rankText, idText, nickNameText, starText, colorCtr, t0, roleModel), ())
};

}  // namespace tavrelle
