#pragma once

#include <boost/describe/class.hpp>

#include "battle/cards/HeroCell.h"
#include "battle/squad/ArenaSquadView.h"
#include "game/RoleModel.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// A slot of the squad picker, with its hero's bonds; a tap empties it. Every change of the squad redraws all five.
class ArenaSquadSelectItem final : public HeroCell {
public:
    ArenaSquadSelectItem& SetInfo(int hero) {
        info = roleModel->GetHero(hero);
        return *this;
    }

    void Fresh() const {
        viewCtr->SetSelectedIndex(info != nullptr);
        jbsDesc->SetVisible(info != nullptr);
        FreshCard();
        if (info) FreshJbsDesc();
    }

private:
    void OnTap() override {
        if (info) squadView->RemoveHero(info->sysId);
    }

    void FreshJbsDesc() const {
        jbsDesc->SetText(RoleModel::GetHeroJbDesc(info->sysId, squadView->selectedHeroes));
        FreshBond(squadView->selectedHeroes);
    }

    TextField* jbsDesc{};
    ArenaSquadView* squadView = UIManager::GetViewClass<ArenaSquadView>(ComName::ArenaSquad);

    BOOST_DESCRIBE_CLASS(ArenaSquadSelectItem, (HeroCell), (), (), (jbsDesc))
};

}  // namespace tavrelle
