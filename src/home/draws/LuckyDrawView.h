/*
 * Declares the drawing screen and the record that lets its gold and diamond panels share one set
 * of free-draw methods. Each FreeDraw joins a pool id to the controls that show its state and to
 * the timer that counts its cooldown down. The Wire methods serve OnCreate, while the Fresh
 * methods can be repeated at any time after it, on activation or when an event arrives.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/time/TimerClock.h"
#include "game/RoleModel.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/SysTask.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// Where heroes are drawn: three panels by currency, the day's hot heroes and the day's tasks.
class LuckyDrawView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<LuckyDrawView>(PkgName::Main, ComName::LuckyDraw); }

private:
    /// The free draw of the gold or the diamond panel.
    struct FreeDraw {
        // The values go straight to the panel controller's Select, so a change here has to fit the
        // pages laid out there.
        enum class Page { CoolingDown, Ready, UsedUp };

        // Stays 0, with null controls, until OnCreate fills the record in.
        int poolId = 0;
        Controller* page = nullptr;
        TextField* left = nullptr;
        TextField* countdown = nullptr;
        // Runs only during a cooldown. FreshFreeUI kills it before choosing a page, so a panel
        // never has two countdowns.
        TimerClock timer;
    };

    void OnCreate() override;
    void OnActivate() override;
    void WireOdds(Button* button, Component* panel, int poolId) const;
    void WireDraw(Button* button, int poolId) const;
    void WireFreeDraw(Button* button, int poolId) const;

    void Fresh();
    // The running timer goes on using the reference after the method returns.
    void FreshFreeUI(FreeDraw& draw);
    void CountDown(FreeDraw& draw);
    // Milliseconds until the pool's next free draw; 0 or less means that there is nothing to wait
    // for.
    Milliseconds CooldownOf(int poolId) const;
    void FreshHotNumUI() const;
    void FreshHotHeroUI();
    // Sets the count again even when it is unchanged, so that the cells are drawn with current
    // data.
    void FreshTask() const { dailyList->SetNumItems(SysTaskController::GetList().size()); }
    // Returns a copy, or a default HotHero when the role has none, so callers need no check for
    // absence.
    HotHero HotHeroes() const { return roleModel->main.hotHero.value_or(HotHero()); }

    void OnLuckyDrawChange(const JsonValue& data);
    void OnFreshHot();
    Task<> FreshHotHero();

    Component *goldCom{}, *diaCom{}, *stoneCom{}, *dailyCom{};
    Button *backBtn{}, *luckRankBtn{}, *unluckRankBtn{};

    Button *goldProBtn{}, *freeBtnGold{}, *singleBtnGold{}, *tenBtnGold{};
    TextField *freeTimesGold{}, *freeTimeGold{};
    Controller* viewCtrGold{};

    Button *diaProBtn{}, *freeBtnDia{}, *singleBtnDia{}, *tenBtnDia{};
    TextField *freeTimesDia{}, *freeTimeDia{};
    Controller* viewCtrDia{};

    Button *stoneProBtn{}, *singleBtnStone{}, *tenBtnStone{}, *freshHotBtn{};
    Component* ssrHeroCom{};
    List* normalList{};

    List* dailyList{};
    RoleModel* roleModel{};
    // Not among the described members: OnCreate fills them by hand from the pointers above.
    FreeDraw freeGoldDraw, freeDiaDraw;

    BOOST_DESCRIBE_CLASS(LuckyDrawView, (UIComponent), (), (),
                         (goldCom, diaCom, stoneCom, dailyCom, backBtn, luckRankBtn, unluckRankBtn, goldProBtn,
                          freeBtnGold, singleBtnGold, tenBtnGold, freeTimesGold, freeTimeGold, viewCtrGold, diaProBtn,
                          freeBtnDia, singleBtnDia, tenBtnDia, freeTimesDia, freeTimeDia, viewCtrDia, stoneProBtn,
                          singleBtnStone, tenBtnStone, freshHotBtn, ssrHeroCom, normalList, dailyList, roleModel))
};

}  // namespace tavrelle
