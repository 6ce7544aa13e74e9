#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "core/text/StringExtension.h"
#include "game/RoleModel.h"
#include "home/cards/ViewedDungeon.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/TipConfirmView.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A screen from which fights are fought. While the player is on one, hero cards show their element.
class BattleScreen : public UIComponent {
protected:
    /// An override calls these first.
    void OnCreate() override {
        backBtn->onClick.Add([this] {
            roleModel->showPro = false;
            PopView();
        });
    }

    void OnActivate() override {
        roleModel->showPro = true;
        ViewedDungeon() = nullptr;
    }

    static void WireHelp(Button* button, const std::string& text, Vec2 size) {
        button->onClick.Add(
            [=] { TipConfirmView::ShowViewGlobal(button, text, size.x, size.y, PopupDirection::Down); });
    }

    /// What is left of a daily allowance: green, or red at 0.
    static std::string Left(int count) {
        return count != 0 ? StringExtension::Green(std::to_string(count)) : StringExtension::Red("0");
    }

    Button* backBtn{};
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(BattleScreen, (UIComponent), (), (backBtn, roleModel), ())
};

}  // namespace tavrelle
