#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "home/cards/HeroCell.h"
#include "platform/widgets/motion/Controller.h"

namespace tavrelle {

/// One of a lineup's five slots: empty, or with one of the player's heroes.
class HeroSlot : public HeroCell {
public:
    void Fresh() const override {
        HeroCell::Fresh();
        viewCtr->SetSelectedIndex(cfg && roleModel->GetHero(cfg->sysId));
    }

protected:
    Controller* viewCtr{};
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(HeroSlot, (HeroCell), (), (viewCtr, roleModel), ())
};

}  // namespace tavrelle
