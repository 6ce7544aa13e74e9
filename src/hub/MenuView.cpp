/*
 * Leads from the main menu to the other screens and shows the player's name, id, VIP state and
 * locks. `OnCreate` does the lasting work once, wiring the buttons and attaching the badges, while
 * `OnActivate` subscribes to VIP changes and fills in the texts. `MainView` opens this menu and
 * hosts its badges, so it has to exist first. Some buttons test a condition on the tap and answer
 * with a tip instead of opening their screen.
 */
#include "hub/MenuView.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "account/forms/ChangeNameView.h"
#include "battle/arena/ArenaView.h"
#include "battle/bosses/BossView.h"
#include "battle/stages/NumberView.h"
#include "battle/trial/TestView.h"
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
#include "hub/MainView.h"
#include "platform/widgets/tree/Stage.h"
#include "rewards/achievements/AchiView.h"
#include "rewards/badges/RedPointModel.h"
#include "rewards/badges/RedPointView.h"
#include "rewards/boards/RankView.h"
#include "rewards/daily/VipDescView.h"
#include "rewards/daily/WeekSignInView.h"
#include "rewards/mail/EmailView.h"
#include "rewards/notices/NoticeListView.h"

namespace tavrelle {

void MenuView::OnCreate() {
    WireHome();
    WireBattle();
    WireRewards();
    AddPoints();
}

void MenuView::OnActivate() {
    Listen(GameEvent::vipLevelChange, &MenuView::OnVipChange);
    Listen(GameEvent::adScoreChange, &MenuView::OnVipChange);
    // The events report only later changes, so the first text has to be drawn here.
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

void MenuView::WireBattle() {
    // The squad is tested on the tap and not when the button is wired, so heroes gained since then
    // count.
    numberBtn->onClick.Add([this] { HasSquad() ? NumberView::ShowView() : PopTip("需要拥有5个英雄才能闯关"); });
    fightBtn->onClick.Add([this] { HasSquad() ? ArenaView::ShowView() : PopTip("需要拥有5个英雄才能进入竞技场"); });
    bossBtn->onClick.Add(
        [this] { roleModel->ShowBossUnlock() ? PopTip("需要拥有5个地煞或天罡才能挑战心魔") : BossView::ShowView(); });
    testBtn->onClick.Add(
        [this] { roleModel->GetHeroNum() > 0 ? TestView::ShowView() : PopTip("至少需要一名英雄才可挑战"); });
    rankBtn->onClick.Add(RankView::ShowView);
}

void MenuView::WireRewards() {
    // Claims on the spot through a server call, without opening a screen.
    dailyBtn->onClick.Add([this] { GetDailyReward(); });
    signInBtn->onClick.Add(WeekSignInView::ShowView);
    emailBtn->onClick.Add(EmailView::ShowView);
    achiBtn->onClick.Add(AchiView::ShowView);
    noticeBtn->onClick.Add(NoticeListView::ShowView);
    vipHelpBtn->onClick.Add([this] { VipDescView::ShowView(vipHelpBtn); });
    nameEditerBtn->onClick.Add(ChangeNameView::ShowView);
}

void MenuView::AddPoints() {
    using Key = RedPointModel;
    constexpr int kSecondsBetweenRedraws = 5;
    // Pairs each badge key with the button that carries it. The button pointers are copied here,
    // so they must already be set.
    const std::initializer_list<std::pair<const char*, Button*>> badged{
        {Key::每日VIP奖励, dailyBtn}, {Key::抽卡, cardBtn},    {Key::副本, fubenBtn}, {Key::佣兵, mercBtn},
        {Key::成就, achiBtn},         {Key::邮件, emailBtn},   {Key::英雄, heroBtn},  {Key::竞技场, fightBtn},
        {Key::签到, signInBtn},       {Key::心魔, bossBtn},    {Key::试炼, testBtn},  {Key::公告, noticeBtn},
        {Key::商店, storeBtn},        {Key::幸运星, luckyBtn}, {Key::转盘, tableBtn},
    };
    // The main screen stays while other screens cover the menu, so a binder on it misses no change.
    auto& points = AddComponent<RedPointView>(UIManager::GetViewClass<MainView>(ComName::Main)->goldBtn);
    // Every button in the table needs a child named `redPoint`, since that child is what the badge
    // is drawn with.
    for (const auto& [key, button] : badged) points.Add(key, button->GetChild<Component>("redPoint"));
    // The first draw covers all keys; these four are also polled at the interval given.
    points.FreshAll().AddPollings({Key::抽卡, Key::副本, Key::佣兵, Key::签到}, kSecondsBetweenRedraws);
}

void MenuView::OnVipChange() const {
    const int held = roleModel->GetItemNum(SysResourceController::GetAdScoreSysId());
    // The sum is formed in 64 bits and then narrowed by `Saturate`, so the highest `int` level
    // does not overflow on the way to the next one.
    const SysVip* next = SysVipController::GetByLevel(Saturate(std::int64_t{roleModel->main.vip} + 1));
    // With 120 points held and a next level at 200, the text is 120/200 in white. Without a next
    // level there is no goal to show, so the held points stand alone in gold.
    const std::string experience = next ? StringExtension::White(fmt::format("{0}/{1}", held, next->score))
                                        : StringExtension::Gold(std::to_string(held));
    vipLv->SetText("vip等级:" + StringExtension::White(std::to_string(roleModel->main.vip)) +
                   "\nvip经验:" + experience);
}

void MenuView::FreshPlayerName() const {
    // The dot marks a name that is not set yet; the label takes its text from `GetName`, not from
    // the raw field.
    namePoint->SetVisible(roleModel->main.playerName.empty());
    nameText->SetText("昵称：" + roleModel->main.GetName());
}

void MenuView::FreshPlayerId() const {
    idText->SetText("ID：" + roleModel->GetPlayerId());
}

// Runs when the menu is activated. The overlays only show the state, and the tap handlers test the
// same conditions for themselves.
void MenuView::FreshLocks() const {
    jjcUnlock->SetVisible(!HasSquad());
    numberUnlock->SetVisible(!HasSquad());
    bossUnlock->SetVisible(roleModel->ShowBossUnlock());
}

Task<> MenuView::GetDailyReward() const {
    // A reward already claimed is answered locally, without a request.
    if (!roleModel->HasDailyReward()) co_return PopTip("今日VIP奖励已领取");
    // A failed claim plays no sound. Nothing of this view is used after the wait, so the result
    // may arrive when the menu is already closed.
    if ((co_await RoleController::GetDailyReward()).IsOk()) PlayEffect(Sound::kClaim);
}

}  // namespace tavrelle
