/*
 * Declares the panel that serves either squad. Elements come from the layout, the player's state
 * from roleModel and the squad's particulars from terms, mostly as pointers to members that are
 * applied to roleModel or the global table. The public methods are for the owning screen, which
 * sets the terms once and then asks for redraws.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "core/net/Result.h"
#include "core/time/TimeExtenstion.h"
#include "core/time/TimerClock.h"
#include "game/RoleModel.h"
#include "home/dispatch/lineup/Lineup.h"
#include "home/dispatch/squads/SquadTerms.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// One mercenary squad on the squads screen: its heroes, what it has earned, and the ways to claim that.
class SquadPanel final : public UIComponent {
public:
    void SetView(Component* component) override;
    /// Comes before the first redraw. The terms outlive the panel.
    SquadPanel& SetTerms(const SquadTerms& squad);
    void FreshSquad();
    void FreshTitles() const;

private:
    void OnCreate() override;
    void FreshTime() const;
    // The arrow binds tighter than the member-pointer operator, so terms->remindsLate is read
    // first and then applied to roleModel.
    const SquadTerms::Reminder& Reminder() const { return roleModel->*terms->remindsLate ? terms->late : terms->early; }
    // Worked out afresh on each call, so the amount shown and the check before a claim both use
    // the current time.
    double Earned() const { return roleModel->IdleIncome(terms->kind, TimeExtenstion::Now()); }

    void ToggleReminder() const;
    Task<Result> Claim(bool ad) const;
    void ClaimDouble() const;
    void ClaimQuickly() const;

    Controller* viewCtr{};
    List* selectedList{};
    Button *sendBtn{}, *getBtn{}, *get2Btn{}, *quickBtn{}, *helpBtn{}, *noticeBtn{};
    Component* redPoint{};
    TextField *everyGold{}, *getedGold{}, *time{}, *limit{};
    RoleModel* roleModel{};

    const SquadTerms* terms = nullptr;
    // Five entries after FreshSquad(), with 0 for an empty slot; the list renderer indexes it by
    // cell.
    Lineup heroes;
    // Runs only while the squad has heroes.
    TimerClock timer;

    BOOST_DESCRIBE_CLASS(SquadPanel, (UIComponent), (), (),
                         (viewCtr, selectedList, sendBtn, getBtn, get2Btn, quickBtn, helpBtn, noticeBtn, redPoint,
                          everyGold, getedGold, time, limit, roleModel))
};

}  // namespace tavrelle
