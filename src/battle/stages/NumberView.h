/*
 * Declares a screen that holds on to one stage row from its activation, for its reward cells to
 * draw from.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "battle/BattleScreen.h"
#include "game/rules/tables/SysNumber.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The stage that the player is to beat next: its enemies and its rewards.
class NumberView final : public BattleScreen {
public:
    static void ShowView() { UIManager::PushView<NumberView>(PkgName::Main, ComName::Number); }

private:
    void OnCreate() override;
    // Looks the stage up afresh on each activation, so progress made since the last one shows.
    void OnActivate() override;
    void ItemRenderer(int index, Component* cell);

    // Page 1 while there is a stage to fight, page 0 once there is none.
    Controller* viewCtr{};
    TextField *numberText{}, *titleText{}, *starText{};
    List *list{}, *itemList{};
    Button* fightBtn{};

    // Points at a table row that this class does not own. Null before the first activation, and
    // after it only if the table is empty.
    const SysNumber* config = nullptr;

    BOOST_DESCRIBE_CLASS(NumberView, (BattleScreen), (), (),
                         (viewCtr, numberText, titleText, starText, list, itemList, fightBtn))
};

}  // namespace tavrelle
