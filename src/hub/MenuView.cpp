#include "hub/MenuView.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "account/forms/ChangeNameView.h"
#include "core/audio/Sound.h"
#include "core/data/GameEvent.h"
#include "core/data/Saturate.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysVip.h"
#include "home/dispatch/dungeons/FuBenView.h"
#include "home/dispatch/squads/MercView.h"
#include "home/draws/LuckyDrawView.h"
#include "home/heroes/HeroView.h"
#include "home/heroes/LuckyStarView.h"
#include "home/settings/SettingView.h"
#include "home/shop/BackpackView.h"
#include "home/shop/StoreView.h"
#include "home/shop/wheel/TableView.h"
#include "platform/widgets/tree/Stage.h"
#include "rewards/achievements/AchiView.h"
#include "rewards/daily/VipDescView.h"
#include "rewards/daily/WeekSignInView.h"
#include "rewards/mail/EmailView.h"
#include "rewards/notices/NoticeListView.h"

namespace tavrelle {

void MenuView::OnCreate() {
    WireHome();
    WireBattle();
    WireRewards();
}

void MenuView::OnActivate() {
    Listen(GameEvent::vipLevelChange, &MenuView::OnVipChange);
    Listen(GameEvent::adScoreChange, &MenuView::OnVipChange);
    OnVipChange();
    FreshPlayerName();
    FreshPlayerId();
    FreshLocks();
}

void MenuView::WireHome() {
    cardBtn->onClick.Add(LuckyDrawView::ShowView);
    heroBtn->onClick.Add(HeroView::ShowView);
    luckyBtn->onClick.Add(LuckyStarView::ShowView);
    mercBtn->onClick.Add(MercView::ShowView);
    fubenBtn->onClick.Add(FuBenView::ShowView);
    tableBtn->onClick.Add(TableView::ShowView);
    storeBtn->onClick.Add(StoreView::ShowView);
    backpackBtn->onClick.Add(BackpackView::ShowView);
    setBtn->onClick.Add([this] { SettingView::ShowView(setBtn, PopupDirection::Up); });
}

void MenuView::WireBattle() {}

void MenuView::WireRewards() {
    dailyBtn->onClick.Add([this] { GetDailyReward(); });
    signInBtn->onClick.Add(WeekSignInView::ShowView);
    emailBtn->onClick.Add(EmailView::ShowView);
    achiBtn->onClick.Add(AchiView::ShowView);
    noticeBtn->onClick.Add(NoticeListView::ShowView);
    vipHelpBtn->onClick.Add([this] { VipDescView::ShowView(vipHelpBtn); });
    nameEditerBtn->onClick.Add(ChangeNameView::ShowView);
}

void MenuView::OnVipChange() const {
    const int held = roleModel->GetItemNum(SysResourceController::GetAdScoreSysId());
    const SysVip* next = SysVipController::GetByLevel(Saturate(std::int64_t{roleModel->main.vip} + 1));
    const std::string experience = next ? StringExtension::White(fmt::format("{0}/{1}", held, next->score))
                                        : StringExtension::Gold(std::to_string(held));
    vipLv->SetText("vip等级:" + StringExtension::White(std::to_string(roleModel->main.vip)) +
                   "\nvip经验:" + experience);
}

void MenuView::FreshPlayerName() const {
    namePoint->SetVisible(roleModel->main.playerName.empty());
    nameText->SetText("昵称：" + roleModel->main.GetName());
}

void MenuView::FreshPlayerId() const {
    idText->SetText("ID：" + roleModel->GetPlayerId());
}

void MenuView::FreshLocks() const {
    jjcUnlock->SetVisible(!HasSquad());
    numberUnlock->SetVisible(!HasSquad());
    bossUnlock->SetVisible(roleModel->ShowBossUnlock());
}

Task<> MenuView::GetDailyReward() const {
    if (!roleModel->HasDailyReward()) co_return PopTip("今日VIP奖励已领取");
    if ((co_await RoleController::GetDailyReward()).IsOk()) PlayEffect(Sound::kClaim);
}

}  // namespace tavrelle
