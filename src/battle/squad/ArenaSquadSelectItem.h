#pragma once

#include <boost/describe/class.hpp>

#include "battle/squad/ArenaSquadView.h"
#include "game/RoleModel.h"
#include "home/cards/HeroCell.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// A slot of the squad picker, with its hero's bonds; a tap empties it. Every change of the squad redraws all five.
class ArenaSquadSelectItem final : public HeroCell {
public:
    void Fresh() const override {
        HeroCell::Fresh();
        viewCtr->SetSelectedIndex(cfg != nullptr);
        jbsDesc->SetVisible(cfg != nullptr);
        if (cfg) FreshJbsDesc();
    }

private:
    void OnTap() const override {
        if (cfg) squadView->RemoveHero(cfg->sysId);
    }

    void FreshJbsDesc() const {
        jbsDesc->SetText(RoleModel::GetHeroJbDesc(cfg->sysId, squadView->selectedHeroes));
        FreshBond(squadView->selectedHeroes);
    }

    Controller* viewCtr{};
    TextField* jbsDesc{};
    ArenaSquadView* squadView = UIManager::GetViewClass<ArenaSquadView>(ComName::ArenaSquad);

    BOOST_DESCRIBE_CLASS(ArenaSquadSelectItem, (HeroCell), (), (), (viewCtr, jbsDesc))
};

}  // namespace tavrelle
