#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/Role.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

class BossView;

/// The row of one boss team: its heroes, its place in the order, and its fight.
class BossTeamItem final : public UIComponent {
public:
    /// Why the team cannot fight; empty when it can.
    static std::string Hindrance(const BossTeam& team, const Role& role);

    void SetView(Component* component) override;
    BossTeamItem& SetInfo(const BossTeam& team, int row);
    void Fresh() const;

private:
    enum class Place { First, Between, Last };

    void ItemRenderer(int slot, Component* cell);
    void Move(int direction) const;
    void FightBoss() const;

    TextField *rankText{}, *starText{};
    Controller *teamCtr{}, *viewCtr{};
    Button *fightBtn{}, *upBtn{}, *downBtn{};
    List* lookList{};
    RoleModel* roleModel{};

    BossView* bossView = nullptr;
    BossTeam bossTeam;
    int index = 0;

    BOOST_DESCRIBE_CLASS(BossTeamItem, (UIComponent), (), (),
                         (rankText, starText, teamCtr, viewCtr, fightBtn, upBtn, downBtn, lookList, roleModel))
};

}  // namespace tavrelle
