#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/net/Result.h"
#include "game/RoleModel.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The bars and tips that stay above every screen from login to logout, and the idle loop: whatever falls due with
/// time is asked for from here.
class MainView final : public UIComponent {
public:
    static void ShowView() { UIManager::ShowView<MainView>(PkgName::Main, ComName::Main); }

    /// Polls the mail, unless a poll is under way or there is no network.
    Task<> UpdateEmailList();

    /// It also hosts the menu's badges, which so live as long as this screen does.
    Button* goldBtn{};

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

    void FreshBars() const;
    void FreshTip();
    void OnFreeAdChange() const;
    void OnItemChange(int sysId, int num);
    void DescribeCoupons() const;
    void OfferJadeAdvert() const;

    void OnTenSeconds();
    void ShowBall();
    void FreshVip();
    /// Makes a background call, unless another is under way or there is no network.
    Task<> Refresh(Task<Result> (*call)());
    void FollowResize();

    Button *diaBtn{}, *stoneBtn{}, *freeAdBtn{}, *ballBtn{};
    /// The balloon's entrance, and the coupon's.
    Transition *t0{}, *t1{};
    TextField* tip{};
    RoleModel* roleModel{};

    std::vector<std::string> tips;
    std::size_t current = 0;
    bool requesting = false;
    bool checkingEmail = false;
    float ballTime = 0;
    /// Seconds until the views are fitted to a resized stage.
    std::optional<float> resettime;

    BOOST_DESCRIBE_CLASS(MainView, (UIComponent), (goldBtn), (),
                         (diaBtn, stoneBtn, freeAdBtn, ballBtn, t0, t1, tip, roleModel))
};

}  // namespace tavrelle
