#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/tables/SysFuBen.h"
#include "home/dispatch/lineup/Lineup.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A screen with a panel that shows a dungeon's lineup and its income. An override of `OnCreate` calls this one first.
class LineupPreviewView : public UIComponent {
protected:
    void OnCreate() override;
    void Preview(const SysFuBen& dungeon, const Lineup& heroes);

    Component* lookCom{};
    List* lookList{};
    TextField* reward{};
    Button* closeBtn{};
    RoleModel* roleModel{};

private:
    Lineup shown;

    BOOST_DESCRIBE_CLASS(LineupPreviewView, (UIComponent), (), (lookCom, lookList, reward, closeBtn, roleModel), ())
};

}  // namespace tavrelle
