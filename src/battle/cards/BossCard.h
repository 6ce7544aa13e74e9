#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// What the cards of a boss and of the trial boss share.
class BossCard : public UIComponent {
public:
    void SetView(Component* component) override;

protected:
    void FreshFace(std::string_view nameSuffix) const;
    void ShowElement(int element) const;

    int sysId = 0;

private:
    Component* lineCom{};
    Controller* lvCtr{};
    TextField *heroName{}, *rank{};
    // A card may do without these: a frame that holds its elements, the element, and the page for a defeated boss.
    Button *button{}, *pBtn{};
    Controller* viewCtr{};
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(BossCard, (UIComponent), (), (),
                         (lineCom, lvCtr, heroName, rank, button, pBtn, viewCtr, roleModel))
};

}  // namespace tavrelle
