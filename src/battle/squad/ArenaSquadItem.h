/*
 * Shows a candidate on the page that matches its standing in the picker. A tap only asks the
 * picker to add the hero; the event that the picker then broadcasts makes the cell of that hero
 * read its standing again.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "battle/squad/ArenaSquadView.h"
#include "core/data/GameEvent.h"
#include "home/cards/HeroCell.h"
#include "platform/widgets/motion/Controller.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// A candidate in the squad picker; a tap puts the hero into a slot.
class ArenaSquadItem final : public HeroCell {
public:
    void Fresh() const override {
        HeroCell::Fresh();
        // The list reuses its cells, so one that is handed another hero must fetch the page at
        // once, without waiting for an event.
        if (cfg) OnSquadChange(cfg->sysId);
    }

private:
    void OnActivate() override { Listen(GameEvent::arenaSquadChange, &ArenaSquadItem::OnSquadChange); }

    void OnTap() const override {
        if (cfg) sendView->AddHero(cfg->sysId, true);
    }

    void OnSquadChange(int hero) const {
        if (cfg && cfg->sysId == hero) viewCtr->Select(sendView->GetChildViewCtr(hero));
    }

    Controller* viewCtr{};
    ArenaSquadView* sendView = UIManager::GetViewClass<ArenaSquadView>(ComName::ArenaSquad);

    BOOST_DESCRIBE_CLASS(ArenaSquadItem, (HeroCell), (), (), (viewCtr))
};

}  // namespace tavrelle
