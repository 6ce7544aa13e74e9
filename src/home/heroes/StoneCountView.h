#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "platform/widgets/controls/Button.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A screen that shows the player's break stones and rebirth stones, and explains them on a tap.
/// Overrides of its two hooks call them first.
class StoneCountView : public UIComponent {
protected:
    void OnCreate() override;
    void OnActivate() override;

    Button* breakBtn{};
    Button* reliveBtn{};
    RoleModel* roleModel{};

private:
    void FreshStones() const;

    BOOST_DESCRIBE_CLASS(StoneCountView, (UIComponent), (), (breakBtn, reliveBtn, roleModel), ())
};

}  // namespace tavrelle
