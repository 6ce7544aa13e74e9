#pragma once

#include <memory>
#include <span>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/fights/SquadStars.h"
#include "game/rules/role/Hero.h"
#include "home/cards/SendHeroItem.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A cell that holds the card of one of the player's heroes, or is empty.
class HeroCell : public UIComponent {
public:
    void SetView(Component* component) override {
        UIComponent::SetView(component);
        heroItem = &AddComponent<SendHeroItem>(heroCom);
        view->onClick.Add([this] { OnTap(); });
    }

protected:
    virtual void OnTap() = 0;

    void FreshCard() const {
        if (info) heroItem->SetInfo(info->sysId).Fresh();
    }

    /// Previews the stars that the hero's bonds give it among these heroes.
    void FreshBond(std::span<const int> heroes) const {
        if (info) heroItem->SetNewStar(SquadStars::Bond(info->sysId, heroes));
    }

    Controller* viewCtr{};
    Component* heroCom{};
    RoleModel* roleModel{};
    /// Null when the cell is empty.
    std::shared_ptr<Hero> info;

private:
    SendHeroItem* heroItem = nullptr;

    BOOST_DESCRIBE_CLASS(HeroCell, (UIComponent), (), (viewCtr, heroCom, roleModel), ())
};

}  // namespace tavrelle
