#pragma once

#include <span>

#include <boost/describe/class.hpp>

#include "game/rules/tables/SysRole.h"
#include "home/cards/SendHeroItem.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A cell of a list that carries a compact hero card. Each kind of cell says what a tap on it does.
class HeroCell : public UIComponent {
public:
    void SetView(Component* component) override;
    HeroCell& SetInfo(int sysId);
    /// Shows no card for an id that the tables lack.
    virtual void Fresh() const;

protected:
    virtual void OnTap() const = 0;

    /// Previews the stars that the hero's bonds give it among these heroes.
    void FreshBond(std::span<const int> heroes) const {
        if (cfg) heroItem->SetNewStar(cfg->GetJbGrowStar(heroes));
    }

    const SysRole* cfg = nullptr;
    Component* heroCom{};

private:
    SendHeroItem* heroItem = nullptr;

    BOOST_DESCRIBE_CLASS(HeroCell, (UIComponent), (), (heroCom), ())
};

}  // namespace tavrelle
