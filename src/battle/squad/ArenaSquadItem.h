#pragma once

#include <boost/describe/class.hpp>

#include "battle/cards/HeroCell.h"
#include "battle/squad/ArenaSquadView.h"
#include "core/data/GameEvent.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// A candidate in the squad picker; a tap puts the hero into a slot.
class ArenaSquadItem final : public HeroCell {
public:
    ArenaSquadItem& SetInfo(int hero) {
        info = roleModel->GetHero(hero);
        return *this;
    }

    void Fresh() const {
        if (info) OnSquadChange(info->sysId);
        FreshCard();
    }

private:
    void OnActivate() override { Listen(GameEvent::arenaSquadChange, &ArenaSquadItem::OnSquadChange); }

    void OnTap() override {
        if (info) sendView->AddHero(info->sysId, true);
    }

    void OnSquadChange(int hero) const {
        if (info && info->sysId == hero) viewCtr->Select(sendView->GetChildViewCtr(hero));
    }

    ArenaSquadView* sendView = UIManager::GetViewClass<ArenaSquadView>(ComName::ArenaSquad);

    BOOST_DESCRIBE_CLASS(ArenaSquadItem, (HeroCell), (), (), ())
};

}  // namespace tavrelle
