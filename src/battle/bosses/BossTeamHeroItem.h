#pragma once

#include <span>

#include <boost/describe/class.hpp>

#include "battle/cards/HeroCell.h"
#include "battle/squad/ArenaSquadView.h"
#include "battle/squad/FightType.h"
#include "game/rules/fights/FightRules.h"
#include "platform/widgets/motion/Controller.h"

namespace tavrelle {

/// A slot of a boss team; a tap opens the team in the squad picker.
class BossTeamHeroItem final : public HeroCell {
public:
    BossTeamHeroItem& SetInfo(int hero, int teamRow) {
        info = roleModel->GetHero(hero);
        index = teamRow;
        return *this;
    }

    void Fresh(std::span<const int> team) const {
        viewCtr->SetSelectedIndex(info != nullptr);
        fightCtr->SetSelectedIndex(HasFought());
        FreshCard();
        FreshBond(team);
    }

private:
    void OnTap() override {
        if (HasFought()) return PopTip("已挑战不可编辑");
        ArenaSquadView::ShowView(static_cast<FightType>(static_cast<int>(FightType::调整编队1) + index));
    }

    bool HasFought() const { return info && FightRules::HasFoughtBoss(roleModel->main, info->sysId); }

    Controller* fightCtr{};
    int index = 0;

    BOOST_DESCRIBE_CLASS(BossTeamHeroItem, (HeroCell), (), (), (fightCtr))
};

}  // namespace tavrelle
