#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A bubble that pages through what each VIP level gives every day.
class VipDescView final : public UIComponent {
public:
    static constexpr int maxLevel = 20;

    static void ShowView(Widget* item);

    void SetView(Component* component) override;

private:
    void OnActivate() override { ShowLevel(roleModel->main.vip); }
    void ShowLevel(int newLevel);

    TextField *lv{}, *exp{}, *desc{};
    Button *preBtn{}, *nextBtn{};
    /// Page 1 on the player's own level.
    Controller* viewCtr{};
    RoleModel* roleModel{};

    int level = 0;

    BOOST_DESCRIBE_CLASS(VipDescView, (UIComponent), (), (), (lv, exp, desc, preBtn, nextBtn, viewCtr, roleModel))
};

}  // namespace tavrelle
