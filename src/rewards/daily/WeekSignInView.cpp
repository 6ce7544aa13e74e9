/*
 * Shows the week's rewards and claims today's, plainly or doubled for an advert. Neither claim
 * redraws the screen: Tick notices that the role's claim state no longer matches the page and
 * calls Fresh. Fresh then sets the page, today's reward and the day cells together.
 */
#include "rewards/daily/WeekSignInView.h"

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "game/RoleController.h"
#include "game/rules/tables/SysWeek.h"
#include "home/cards/ResourceIcon.h"
#include "home/claims/AdClaim.h"
#include "platform/widgets/text/Align.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Stage.h"
#include "rewards/daily/RewardText.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

namespace {

const SysWeek* Today() {
    // The table counts days from one higher than the clock: day 2 of GetDayOfWeek is looked up as
    // 3. Fresh allows for a null result.
    return SysWeekController::GetByWeek(TimeExtenstion::GetDayOfWeek() + 1);
}

std::string HelpText() {
    std::string text = StringExtension::Title("       签到奖励说明\n");
    for (const SysWeek* day : SysWeekController::GetList())
        text += day->date + " " + RewardText({day->rewardId, day->rewardNum}) + "\n";
    return text + StringExtension::Green("       每日凌晨刷新");
}

}  // namespace

void WeekSignInView::OnCreate() {
    resourceItem = &AddComponent<ResourceItem>(resultCom);
    weekList->SetItemRenderer(DrawDay);
    helpBtn->onClick.Add([this] { ShowHelp(); });
    backBtn->onClick.Add([] { PopView(); });
    getBtn->onClick.Add(Claim);
    get2Btn->onClick.Add([this] {
        AdClaim{.anchor = get2Btn,
                .text = "观看广告\n双倍领取",
                .claim = [] { return RoleController::GetWeek(true); },
                .onSuccess = [] { PlayEffect(Sound::kClaim); }}
            .Run();
    });
}

void WeekSignInView::OnActivate() {
    Fresh();
}

void WeekSignInView::Tick() {
    // True turns into page 0 and false into page 1. Comparing first keeps the list from being
    // redrawn at every tick.
    if (viewCtr->SelectedIndex() != !roleModel->HasWeekReward()) Fresh();
}

void WeekSignInView::Fresh() {
    viewCtr->SetSelectedIndex(!roleModel->HasWeekReward());
    if (const SysWeek* today = Today()) resourceItem->SetInfo(today->rewardId, today->rewardNum).Fresh();
    // The count comes from the table; it is set again so that the cells are drawn anew with the
    // current day.
    weekList->SetNumItems(SysWeekController::GetList().size());
}

void WeekSignInView::DrawDay(int index, Component* cell) {
    const SysWeek* day = SysWeekController::GetList().at(index);
    cell->GetChild<TextField>("date")->SetText(day->date);
    cell->GetChild<TextField>("num")->SetText(fmt::format("x{}", day->rewardNum));
    cell->GetController("itemViewCtr")->Select(ResourceIcon::PageOf(day->rewardId));
    cell->GetController("kindCtr")->Select(ResourceIcon::KindOf(day->rewardId));
    // Compares addresses, so GetByWeek has to return the very row that GetList holds. Without a
    // row for today, no cell is marked.
    cell->GetController("todayCtr")->SetSelectedIndex(day == Today());
}

void WeekSignInView::ShowHelp() {
    // Built at the first click and kept, as the text lists all the days and does not depend on
    // today.
    if (desc.empty()) desc = HelpText();
    TipConfirmView::ShowViewGlobal(helpBtn, desc, 400, 420, PopupDirection::Down, Align::Left);
}

Task<> WeekSignInView::Claim() {
    if ((co_await RoleController::GetWeek(false)).IsOk()) PlayEffect(Sound::kClaim);
}

}  // namespace tavrelle
