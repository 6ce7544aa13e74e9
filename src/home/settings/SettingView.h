/*
 * Declares the settings popup, which opens beside the widget that was tapped instead of being
 * pushed as a screen. Its handlers reach the account through the user model and the coupon setting
 * through the role model, while the sound settings live in the audio manager. The only state of
 * its own is the count of version taps.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "account/channels/Ohayoo.h"
#include "account/users/UserModel.h"
#include "game/RoleModel.h"
#include "platform/engine/run/Action.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The settings: the sound and coupon switches, the account, and the way out.
class SettingView final : public UIComponent {
public:
    static void ShowView(Widget* item, PopupDirection dir) {
        UIManager::ShowPopup<SettingView>(PkgName::Common, ComName::Setting, item, dir);
    }

    void SetView(Component* component) override;
    // Const, like the handlers that use it, because it changes the stage and no member of this
    // class.
    void Hide() const { Stage::Root().HidePopup(view); }

private:
    // Chosen once in SetView from the channel; Plain serves every channel but the two named.
    enum class Page { Plain, Ohayoo, WeChat };

    void OnActivate() override;
    // `toggle` must change the stored setting itself; the redraw that follows reads it back.
    void WireSwitch(Button* button, Action toggle) const;
    void FreshSwitches() const;
    /// Runs `action` and hides the popup.
    Action Leaving(Action action) const;

    void OnVersion();
    void OnQQGroup() const;
    void OnAccount() const;
    void OnLogout() const;

    Button *verBtn{}, *qqGroupBtn{}, *musicBtn{}, *effectBtn{}, *logoutBtn{}, *codeBtn{}, *freeAdBtn{}, *privateBtn{},
        *accountBtn{};
    TextField* accountText{};
    Controller* viewCtr{};
    UserModel* userModel{};
    RoleModel* roleModel{};

    // Reset by OnActivate and raised by OnVersion.
    int verClickNum = 0;

    BOOST_DESCRIBE_CLASS(SettingView, (UIComponent), (), (),
                         (verBtn, qqGroupBtn, musicBtn, effectBtn, logoutBtn, codeBtn, freeAdBtn, privateBtn,
                          accountBtn, accountText, viewCtr, userModel, roleModel))
};

}  // namespace tavrelle
