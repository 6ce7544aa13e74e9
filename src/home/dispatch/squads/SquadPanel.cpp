/*
 * Shows one squad and runs its claims, reading everything that depends on the squad through the
 * terms. FreshSquad() copies the heroes into five slots and restarts a one-second timer, whose
 * FreshTime() recomputes the clock, the earnings and the due marks from the last claim time. The
 * claim buttons lead to the requests named in the terms, directly or through an advert. SetTerms()
 * has to come before any of this.
 */
#include "home/dispatch/squads/SquadPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "core/data/Milliseconds.h"
#include "core/data/Saturate.h"
#include "game/rules/tables/SysGlobal.h"
#include "home/claims/AdClaim.h"
#include "home/dispatch/lineup/SendView.h"
#include "home/dispatch/squads/MercItem.h"
#include "platform/widgets/tree/Element.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/dialogs/TipConfirmView.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

constexpr const char* kNothingEarned = "暂无收益请稍后再试";

}  // namespace

void SquadPanel::SetView(Component* component) {
    UIComponent::SetView(component);
    // Squad 2's elements are named like squad 1's, with a 2 at the end.
    const auto bindWithoutDigit = [this](Element* element) {
        // An element called get2Btn2 is assigned to the field get2Btn. Names without the final 2
        // are left to the base class, which has already run.
        if (!element->name.ends_with('2')) return;
        const auto* field = UIManager::FindFieldInfo(*this, element->name.substr(0, element->name.size() - 1));
        // An element with no matching field is simply skipped.
        if (field) field->Assign(element);
    };
    for (const auto& controller : view->Controllers()) bindWithoutDigit(controller.get());
    for (Widget* child : view->NamedChildren()) bindWithoutDigit(child);
    AutoBindGObject(getBtn);
}

SquadPanel& SquadPanel::SetTerms(const SquadTerms& squad) {
    terms = &squad;
    return *this;
}

void SquadPanel::FreshSquad() {
    const std::vector<int>& squad = roleModel->main.*terms->kind.heroes;
    // The model's list may be empty or short, but the renderer reads one entry for each of the
    // five cells.
    heroes = InFiveSlots(squad);
    viewCtr->SetSelectedIndex(!squad.empty());
    selectedList->SetNumItems(heroes.size());
    everyGold->SetText(roleModel->CalcFubenReward(terms->target, heroes));

    // The old timer goes before the early return, so a recalled squad does not keep ticking.
    timer.Kill();
    if (squad.empty()) return;
    // Draws the time at once instead of leaving old values up until the first tick.
    FreshTime();
    timer = Every(1, [this] { FreshTime(); });
}

void SquadPanel::FreshTitles() const {
    // The first number is what is left, not what is used: 3 left of 5 reads 3/5.
    quickBtn->SetTitle(fmt::format("快速挂机({0}/{1})", roleModel->main.*terms->kind.quickLeft,
                                   SysGlobalController::main().*terms->kind.quickNum));
    noticeBtn->SetTitle(std::string("提醒方式:挂满") + Reminder().text);
}

void SquadPanel::OnCreate() {
    sendBtn->onClick.Add([this] { SendView::ShowView(terms->target, 0); });
    getBtn->onClick.Add([this] { Claim(false); });
    get2Btn->onClick.Add([this] { ClaimDouble(); });
    quickBtn->onClick.Add([this] { ClaimQuickly(); });
    noticeBtn->onClick.Add([this] { ToggleReminder(); });
    helpBtn->onClick.Add([this] {
        TipConfirmView::ShowViewGlobal(helpBtn, SysGlobalController::main().*terms->help, 600, 400,
                                       PopupDirection::Down);
    });
    selectedList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<MercItem>(cell).SetFuBenId(terms->target).SetInfo(heroes.at(index)).Fresh();
    });
}

void SquadPanel::FreshTime() const {
    // The table gives the ceiling in minutes: 1440 becomes 24 hours in milliseconds.
    const Milliseconds cap = SysGlobalController::main().*terms->kind.ceiling * kMinute;
    const Milliseconds sinceClaim = Between(roleModel->main.*terms->kind.lastGetTime, TimeExtenstion::Now());
    // A last claim that lies ahead of the local clock counts as 0, and 30 hours under a 24-hour
    // cap count as 24. That makes the equality test for isFull exact.
    const Milliseconds elapsed = std::clamp<Milliseconds>(sinceClaim, 0, cap);
    const bool isFull = elapsed == cap, isDue = elapsed >= Reminder().after;

    limit->SetVisible(isFull);
    time->SetText(isFull && terms->fullTime ? terms->fullTime : TimeExtenstion::GetTimeFormatByMs(elapsed));
    getedGold->SetText(fmt::format("{0}{1}", Saturate(Earned()), terms->currency));
    get2Btn->SetVisible(isDue);
    redPoint->SetVisible(isDue);
}

void SquadPanel::ToggleReminder() const {
    (roleModel->*terms->toggleReminder)();
    // The chosen reminder supplies both the button's text and the threshold for the due marks, so
    // both are redrawn.
    FreshTitles();
    FreshTime();
}

Task<Result> SquadPanel::Claim(bool ad) const {
    // With nothing earned, no request is sent, and the caller gets a default Result.
    if (Earned() == 0) {
        PopTip(kNothingEarned);
        co_return Result();
    }
    Result result = co_await terms->claim(ad);
    if (result.IsOk()) {
        FreshTime();
        PlayEffect(Sound::kClaim);
    }
    co_return result;
}

void SquadPanel::ClaimDouble() const {
    // The advert flow calls Claim(true), so the doubled claim passes the same check for earnings
    // as the plain one.
    AdClaim{.anchor = get2Btn, .text = "观看广告\n双倍奖励", .claim = [this] { return Claim(true); }}.Run();
}

void SquadPanel::ClaimQuickly() const {
    if (roleModel->main.*terms->kind.quickLeft <= 0) return PopTip("快速挂机次数已用完");
    AdClaim{.anchor = quickBtn,
            .text = terms->quickAdvert,
            .claim = terms->quickClaim,
            .onSuccess = [] { PlayEffect(Sound::kClaim); }}
        .Run();
}

}  // namespace tavrelle
