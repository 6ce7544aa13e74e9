/*
 * Declares a dungeon card that stores no state of its own: the state follows from the expedition
 * record and the clock at each Fresh. The dungeon comes from the owner of the card, while the
 * record is looked up by the card itself.
 */
#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/net/Result.h"
#include "core/time/TimeExtenstion.h"
#include "game/RoleModel.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/SysFuBen.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The card of one dungeon: waiting for a lineup, counting down, or ready to be claimed.
class FuBenItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    // Keeps only the address, so the dungeon has to outlive the card. It returns the card so that
    // Fresh can follow in the same expression.
    FuBenItem& SetConfig(const SysFuBen& dungeon);
    void Fresh();

private:
    enum class State { Idle, Running, Finished };

    void OnActivate() override;
    void OnExpeditionChange(const JsonValue& data);
    // Negative once the end time has passed. Call it only while info is set, as it is read without
    // a check.
    Milliseconds Remaining() const { return Between(TimeExtenstion::Now(), info->endtime); }
    void FreshCountdown() const;

    void Look() const;
    // The result is for AdClaim, which tells success from failure by it; the plain claim button
    // ignores it.
    Task<Result> GetFuben(bool ad) const;
    void GetFuben2() const;

    TextField *title{}, *time{}, *reward{}, *passTime{};
    ProgressBar* runPro{};
    Controller *viewCtr{}, *sceneCtr{};
    Button *sendBtn{}, *speedUpBtn{}, *getBtn{}, *get2Btn{}, *lookBtn{}, *saoBtn{};
    RoleModel* roleModel{};

    const SysFuBen* cfg = nullptr;
    /// Null while nobody is there.
    std::shared_ptr<FuBen> info;

    // Boost.Describe makes these members reachable by name, so a renamed field has to be renamed
    // here too. The card's own code assigns none of them; cfg and info, which it does assign, are
    // left out.
    BOOST_DESCRIBE_CLASS(FuBenItem, (UIComponent), (), (),
                         (title, time, reward, passTime, runPro, viewCtr, sceneCtr, sendBtn, speedUpBtn, getBtn,
                          get2Btn, lookBtn, saoBtn, roleModel))
};

}  // namespace tavrelle
