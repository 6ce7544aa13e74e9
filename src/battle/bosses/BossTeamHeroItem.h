/*
 * Draws one slot of a boss team and turns a tap into editing that team. SetInfo comes before Fresh
 * and keeps the whole team, because the bond stars depend on the other heroes too.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "battle/squad/ArenaSquadView.h"
#include "battle/squad/FightType.h"
#include "game/RoleModel.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Records.h"
#include "home/cards/HeroCell.h"
#include "platform/widgets/motion/Controller.h"

namespace tavrelle {

/// A slot of a boss team; a tap opens the team in the squad picker.
class BossTeamHeroItem final : public HeroCell {
public:
    BossTeamHeroItem& SetInfo(const BossTeam& team, int slot, int teamRow) {
        heroes = team.heroes;
        index = teamRow;
        // An id for which the player has no hero is passed on as 0, while heroes keeps the id.
        HeroCell::SetInfo(roleModel->GetHero(heroes.at(slot)) ? heroes.at(slot) : 0);
        return *this;
    }

    void Fresh() const override {
        HeroCell::Fresh();
        viewCtr->SetSelectedIndex(cfg != nullptr);
        fightCtr->SetSelectedIndex(HasFought());
        FreshBond(heroes);
    }

private:
    void OnTap() const override {
        if (HasFought()) return PopTip("已挑战不可编辑");
        // Row 2 gives the value two above 调整编队1, so the enum must keep the team entries
        // consecutive and in row order.
        ArenaSquadView::ShowView(static_cast<FightType>(static_cast<int>(FightType::调整编队1) + index));
    }

    // An empty slot counts as not fought, so a tap on it still opens the picker.
    bool HasFought() const { return cfg && FightRules::HasFoughtBoss(roleModel->main, cfg->sysId); }

    Controller *viewCtr{}, *fightCtr{};
    RoleModel* roleModel{};
    std::vector<int> heroes;
    int index = 0;

    BOOST_DESCRIBE_CLASS(BossTeamHeroItem, (HeroCell), (), (), (viewCtr, fightCtr, roleModel))
};

}  // namespace tavrelle
