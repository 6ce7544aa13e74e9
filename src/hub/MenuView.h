/*
 * Declares the screen that UIManager shows under the menu's component name in the main package.
 * ShowView pushes it; the wiring and refreshing steps stay private, beside the OnCreate and
 * OnActivate overrides. They share raw pointers to the controls and to the role model, which start
 * out null.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "game/rules/role/Hero.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The way into every other screen, with the player's name and VIP level.
class MenuView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<MenuView>(PkgName::Main, ComName::Menu); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void WireHome();
    void WireBattle();
    void WireRewards();
    void AddPoints();

    void OnVipChange() const;
    void FreshPlayerName() const;
    void FreshPlayerId() const;
    void FreshLocks() const;
    // Dereferences roleModel, so that pointer must be set first. The bound is inclusive: exactly
    // kSquadSize heroes are enough.
    bool HasSquad() const { return roleModel->GetHeroNum() >= kSquadSize; }
    Task<> GetDailyReward() const;

    TextField *vipLv{}, *idText{}, *nameText{}, *jjcUnlock{}, *numberUnlock{}, *bossUnlock{};
    Component* namePoint{};
    Button *cardBtn{}, *heroBtn{}, *mercBtn{}, *fubenBtn{}, *luckyBtn{}, *tableBtn{}, *storeBtn{}, *backpackBtn{};
    Button *numberBtn{}, *fightBtn{}, *bossBtn{}, *testBtn{};
    Button *dailyBtn{}, *signInBtn{}, *emailBtn{}, *achiBtn{}, *rankBtn{}, *noticeBtn{}, *vipHelpBtn{};
    Button *nameEditerBtn{}, *setBtn{};
    RoleModel* roleModel{};

    // The two empty lists are the public and protected members; the last names the private fields,
    // so that reflection can reach them. A field added above stays invisible to it until it is
    // listed here too.
    BOOST_DESCRIBE_CLASS(MenuView, (UIComponent), (), (),
                         (vipLv, idText, nameText, jjcUnlock, numberUnlock, bossUnlock, namePoint, cardBtn, heroBtn,
                          mercBtn, fubenBtn, luckyBtn, tableBtn, storeBtn, backpackBtn, numberBtn, fightBtn, bossBtn,
                          testBtn, dailyBtn, signInBtn, emailBtn, achiBtn, rankBtn, noticeBtn, vipHelpBtn,
                          nameEditerBtn, setBtn, roleModel))
};

}  // namespace tavrelle
