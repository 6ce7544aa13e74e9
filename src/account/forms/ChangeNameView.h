/*
 * Declares the rename dialog, which is pushed on the view stack and removed by a pop. Whether a
 * change is free is decided on activation and read again on submit.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/text/TextInput.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// Changes the player's name: for nothing the first time, then for jade.
class ChangeNameView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<ChangeNameView>(PkgName::Main, ComName::ChangeName); }

private:
    void OnCreate() override;
    void OnActivate() override;
    Task<> OnSubmit();

    // Nothing in this class sets these pointers. They have to be bound before OnCreate, which
    // already uses both buttons and the price.
    Button *closeBtn{}, *okBtn{};
    TextInput* nameInput{};
    TextField* price{};
    Controller* viewCtr{};
    RoleModel* roleModel{};

    // Plain state and no control, so it stays out of the described members below.
    bool isFree = false;

    BOOST_DESCRIBE_CLASS(ChangeNameView, (UIComponent), (), (), (closeBtn, okBtn, nameInput, price, viewCtr, roleModel))
};

}  // namespace tavrelle
