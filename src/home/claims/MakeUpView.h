#pragma once

#include <boost/describe/class.hpp>

#include "core/net/Result.h"
#include "game/RoleModel.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// Opens when an advert's coupon has not come: it asks the server again, and then offers compensation.
class MakeUpView final : public UIComponent {
public:
    /// Nothing opens on the two channels that have no compensation.
    static void ShowView();
    /// After a failed claim: only when the network or the coupon was missing.
    static void ShowView(const Result& result);

private:
    enum class Step { Question, Syncing, NoNetwork, Arrived, Missing, Compensated };

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    Task<> Sync();
    /// Whether the coupon came; it gives up when `run` is no longer the current one.
    Task<bool> AwaitCoupon(int run) const;
    Task<> Compensate() const;

    Button *select1Btn{}, *select2Btn{}, *asyncBtn{}, *exitBtn{}, *makeUpBtn{};
    Controller* stepCtr{};
    RoleModel* roleModel{};

    /// Counts the closings, which end a sync.
    int currentRun = 0;

    BOOST_DESCRIBE_CLASS(MakeUpView, (UIComponent), (), (),
                         (select1Btn, select2Btn, asyncBtn, exitBtn, makeUpBtn, stepCtr, roleModel))
};

}  // namespace tavrelle
