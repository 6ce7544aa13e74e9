/*
 * Shows a popup with the squad of one ranked player; the static ShowView both opens it and fills
 * it.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "battle/cards/ArenaRankLookItem.h"
#include "game/rules/fights/Arenas.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The popup with a ranked player's squad.
class ArenaRankLookView final : public UIComponent {
public:
    static void ShowView(Widget* item, const Arenas& arenas) {
        const auto& popup =
            UIManager::ShowPopup<ArenaRankLookView>(PkgName::Common, ComName::ArenaRankLook, item, PopupDirection::Up);
        // The popup is first placed by the item it belongs to, opening upwards; this then changes
        // its horizontal position to the middle of the stage.
        popup.CenterX(&Stage::Root());
        ArenaRankLookItem::ShowSquad(popup.lookList, arenas.h);
    }

private:
    List* lookList{};

    BOOST_DESCRIBE_CLASS(ArenaRankLookView, (UIComponent), (), (), (lookList))
};

}  // namespace tavrelle
