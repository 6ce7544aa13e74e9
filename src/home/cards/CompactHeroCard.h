#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysRole.h"
#include "home/cards/StarRow.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The face that the compact cards share, whether they show the player's own hero or another player's.
class CompactHeroCard : public UIComponent {
public:
    void SetView(Component* component) override;
    /// Shows the hero as though it had `stars` more, with a label that says so.
    void SetNewStar(int stars) const;
    void FreshStar(int extraStars) const;

    /// Null for an id that the tables lack; the card then stays as it was.
    const SysRole* cfg = nullptr;

protected:
    void SetHero(std::shared_ptr<Hero> hero);
    void FreshFace() const;

    Controller* viewUpCtr{};
    TextField* heroName{};
    Component* lineCom{};
    Controller* lvCtr{};
    TextField* rank{};
    Button* pBtn{};
    TextField* newStar{};
    RoleModel* roleModel{};

private:
    std::shared_ptr<Hero> info;
    StarRow starRow;

    BOOST_DESCRIBE_CLASS(CompactHeroCard, (UIComponent), (),
                         (viewUpCtr, heroName, lineCom, lvCtr, rank, pBtn, newStar, roleModel), ())
};

}  // namespace tavrelle
