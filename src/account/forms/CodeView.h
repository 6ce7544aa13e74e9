/*
 * Declares the gift code dialog, which is pushed on the view stack and stays open after a claim,
 * so that several codes can be entered in a row.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/text/TextInput.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// Redeems gift codes, one after another.
class CodeView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<CodeView>(PkgName::Main, ComName::Code); }

private:
    void OnCreate() override;
    void OnActivate() override;
    Task<> GetCode();

    // Null until bound from outside this class, which must happen before OnCreate adds the click
    // handlers.
    Button *closeBtn{}, *okBtn{};
    TextInput* codeInput{};
    TextField* tovexTip{};
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(CodeView, (UIComponent), (), (), (closeBtn, okBtn, codeInput, tovexTip, roleModel))
};

}  // namespace tavrelle
