#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "home/heroes/HeroItem.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The entrance of a hero that has just been gained.
class NewHeroView final : public UIComponent {
public:
    /// With `stop`, every clock and tween stands still until the player closes the overlay.
    static void ShowView(int sysId, bool stop);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    Component* heroCom{};
    Button* backBtn{};
    Transition* t0{};
    RoleModel* roleModel{};
    HeroItem* heroItem = nullptr;
    int newHeroSysId = 0;
    bool stopAction = false;

    BOOST_DESCRIBE_CLASS(NewHeroView, (UIComponent), (), (), (heroCom, backBtn, t0, roleModel))
};

}  // namespace tavrelle
