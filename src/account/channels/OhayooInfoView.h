#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// What support needs to know of a player and the device, ready to copy.
class OhayooInfoView final : public UIComponent {
public:
    static void ShowView() { UIManager::ShowView<OhayooInfoView>(PkgName::Common, "OhayooInfo"); }

private:
    void OnCreate() override;
    void OnActivate() override;

    TextField* tipText{};
    Button *backBtn{}, *copyBtn{};
    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(OhayooInfoView, (UIComponent), (), (), (tipText, backBtn, copyBtn, roleModel))
};

}  // namespace tavrelle
