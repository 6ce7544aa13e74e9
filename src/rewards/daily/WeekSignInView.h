/*
 * Declares the sign-in screen, whose page follows the role's claim state. Tick watches that state
 * and Fresh redraws, so a claim needs no callback into the view.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/RoleModel.h"
#include "home/cards/ResourceItem.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The sign-in: today's reward once a day, or twice as much for an advert.
class WeekSignInView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<WeekSignInView>(PkgName::Main, ComName::WeekSignIn); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void Tick() override;
    void Fresh();
    static void DrawDay(int index, Component* cell);
    void ShowHelp();
    // Static, so the coroutine holds no pointer to the view and can finish after the view has
    // closed.
    static Task<> Claim();

    Button *helpBtn{}, *backBtn{}, *getBtn{}, *get2Btn{};
    Component* resultCom{};
    List* weekList{};
    /// Page 1 once today's reward has been claimed.
    Controller* viewCtr{};
    RoleModel* roleModel{};

    // Not among the described members: OnCreate makes it on resultCom, and Fresh uses it
    // unchecked, so OnCreate must have run before.
    ResourceItem* resourceItem = nullptr;
    std::string desc;

    BOOST_DESCRIBE_CLASS(WeekSignInView, (UIComponent), (), (),
                         (helpBtn, backBtn, getBtn, get2Btn, resultCom, weekList, viewCtr, roleModel))
};

}  // namespace tavrelle
