/*
 * Keeps the bars and tips current and polls for whatever falls due with time. Events redraw the
 * bars and the coupon button, two repeating timers drive tips and mail, and `Tick` counts down to
 * the balloon check and the relayout. Background calls go through `Refresh`, which lets one run at
 * a time and drops the others. A dropped call is not queued: the timed checks simply find it still
 * due on a later round.
 */
#include "hub/MainView.h"

#include <fmt/format.h>

#include "core/application/App.h"
#include "core/audio/AudioManager.h"
#include "core/audio/Sound.h"
#include "core/data/GameEvent.h"
#include "core/data/Milliseconds.h"
#include "core/net/Http.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "game/RoleController.h"
#include "game/rules/role/AdvertRewards.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysVip.h"
#include "home/claims/AdClaim.h"
#include "hub/MenuView.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Time.h"
#include "platform/widgets/tree/Stage.h"
#include "rewards/daily/BallView.h"
#include "rewards/mail/EmailController.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

namespace {

constexpr float kTipSeconds = 10;
constexpr float kMailSeconds = 150;
constexpr float kBalloonCheckSeconds = 1;
constexpr float kVipCheckDelay = 1;
constexpr float kRelayoutDelay = 1;

std::vector<std::string> Tips() {
    return {
        "副本派遣对应加成SSR英雄可获得钻石收益！",
        "副本/佣兵派遣收益可根据英雄星级逐渐提高~",
        "玉石召唤只会产出热点英雄及其灵魂石~",
        "热点英雄每日凌晨6点更新~",
        "每隔一段时间游戏内会出现气球点击可获得奖励~",
        "观看一个广告可以增加10点vip经验~",
        "每日奖励会根据vip等级逐渐增加！",
        "可使用加速卡减少副本剩余派遣时间~",
        "英雄星级颜色提升需要消耗突破石~",
        "建议多把资源留着进行十连抽~",
        "游戏交流群：" + App::QQGroup() + "~",
    };
}

}  // namespace

Task<> MainView::UpdateEmailList() {
    // The mail has its own flag, apart from `requesting`, so a slow poll does not hold up the
    // other background calls.
    if (checkingEmail || !Http::ConnectNetwork()) co_return;
    // The guard clears the flag however the coroutine ends. It writes to this view, which
    // therefore has to outlive the request.
    const ScopedFlag busy(checkingEmail);
    co_await EmailController::GetList();
}

void MainView::OnCreate() {
    tips = Tips();
    ballBtn->onClick.Add([this] {
        // Hidden on the tap; while the balloon's own screen is open, `ShowBall` does not bring the
        // button back.
        ballBtn->SetVisible(false);
        BallView::ShowView();
    });
    stoneBtn->onClick.Add([this] { OfferJadeAdvert(); });
    freeAdBtn->onClick.Add([this] { DescribeCoupons(); });
    // Each size change restarts the countdown, so a burst of them leads to one relayout, a second
    // after the last.
    Stage::Root().onSizeChanged.Add([this] { resettime = kRelayoutDelay; });
}

void MainView::OnActivate() {
    AudioManager::PlayMusic(Sound::kMusic);
    for (const GameEvent event : {GameEvent::goldChange, GameEvent::diaChange, GameEvent::stoneChange})
        Listen(event, &MainView::FreshBars);
    Listen(GameEvent::adFreeChange, &MainView::OnFreeAdChange);
    Listen(GameEvent::itemChange, &MainView::OnItemChange);
    FreshBars();
    MenuView::ShowView();

    // Starts on the last tip because `FreshTip` advances first: with 11 tips, 10 becomes (10 + 1)
    // % 11 = 0, and the first tip is shown as number 1.
    current = tips.size() - 1;
    FreshTip();
    Every(kTipSeconds, [this] { OnTenSeconds(); });
    UpdateEmailList();
    Every(kMailSeconds, [this] { UpdateEmailList(); });
    ballBtn->SetVisible(false);
    OnFreeAdChange();
    Delay(kVipCheckDelay, [this] { FreshVip(); });
}

void MainView::OnDeactivate() {
    AudioManager::StopBgm();
    UIComponent::OnDeactivate();
}

void MainView::Tick() {
    ShowBall();
    FollowResize();
}

void MainView::FreshBars() const {
    goldBtn->SetTitle(std::to_string(roleModel->GetItemNum(SysResourceController::GetGoldSysId())));
    diaBtn->SetTitle(std::to_string(roleModel->GetItemNum(SysResourceController::GetDiaSysId())));
    stoneBtn->SetTitle(std::to_string(roleModel->GetItemNum(SysResourceController::GetStoneSysId())));
}

void MainView::FreshTip() {
    current = (current + 1) % tips.size();
    tip->SetText(fmt::format("提示({0}): ", current + 1) + tips[current]);
}

void MainView::OnFreeAdChange() const {
    freeAdBtn->SetVisible(roleModel->HasAdFree());
    if (!roleModel->HasAdFree()) return;
    t1->Play();
    // Only the first coupon fades in.
    if (roleModel->GetAdFree() > 1) t1->Stop();
}

void MainView::OnItemChange(int sysId, int num) {
    const SysResource* resource = SysResourceController::GetBySysId(sysId);
    // Losses and unknown items give no tip. This also ends the method before the VIP check, which
    // only a gain of ad score needs.
    if (num <= 0 || !resource) return;
    PopTip(fmt::format("{0}+{1}", StringExtension::OneLine(resource->tileName), num));
    if (sysId == SysResourceController::GetAdScoreSysId()) FreshVip();
}

void MainView::DescribeCoupons() const {
    const std::string coupons = StringExtension::Green(std::to_string(roleModel->GetAdFree()));
    TipConfirmView::ShowViewGlobal(freeAdBtn, "免广告\n可免去观看视频广告\n剩余" + coupons + "次", 400, 200,
                                   PopupDirection::Down);
}

void MainView::OfferJadeAdvert() const {
    // The role holds what is left, and the global table supplies the total: 3 left of 5 reads as
    // 3/5.
    const int left = roleModel->main.adStoneNum;
    if (left <= 0) return PopTip("今日玉石广告已用完");
    const std::string reward = StringExtension::BlueSea(fmt::format("{0}玉石", AdvertRewards::Jade(*roleModel)));
    AdClaim{.anchor = stoneBtn,
            .text = fmt::format("观看广告领\n{0}\n次数{1}/{2}", reward, left, SysGlobalController::main().adStoneNum),
            .direction = PopupDirection::Down,
            .claim = RoleController::GetAdStoneReward,
            .onSuccess = [] { PlayEffect(Sound::kClaim); }}
        .Run();
}

void MainView::OnTenSeconds() {
    FreshTip();
    const Milliseconds now = TimeExtenstion::Now();
    // If both calls are due in one round, the second is dropped while the first is under way. Its
    // time is still past ten seconds later, so it is tried again then.
    if (now >= roleModel->main.lastWee6Time) Refresh(RoleController::FreshWee6);
    if (now >= roleModel->main.nextFreshStar) Refresh(RoleController::FreshLuckyStarMonday);
}

void MainView::ShowBall() {
    // `ballTime` starts at 0, so the first frame checks at once and later checks come about a
    // second apart.
    if ((ballTime -= Time::Delta()) > 0) return;
    ballTime = kBalloonCheckSeconds;
    if (ballBtn->IsVisible() || TimeExtenstion::Now() < roleModel->main.lastBalloonTime) return;
    // Type 0 means that no balloon has been assigned yet, so one is requested first. The entrance
    // can play on a later check, once the role has a type.
    if (roleModel->main.ballonType == 0) {
        Refresh(RoleController::GetBalloon);
    } else if (!UIManager::IsShowing(ComName::Ball)) {
        t0->Play();
    }
}

void MainView::FreshVip() {
    const int experience = roleModel->GetItemNum(SysResourceController::GetAdScoreSysId());
    // The level that follows from the ad score is compared with the one on the role, and the
    // server is asked only when they differ.
    if (SysVipController::LevelFor(experience) != roleModel->main.vip) Refresh(RoleController::FreshVip);
}

Task<> MainView::Refresh(Task<Result> (*call)()) {
    // Callers do not wait for the result and are not told when a call is dropped, so they must be
    // able to ask again.
    if (requesting || !Http::ConnectNetwork()) co_return;
    const ScopedFlag busy(requesting);
    co_await call();
}

void MainView::FollowResize() {
    // The countdown runs only while a value is set. Resetting it below makes the relayout happen
    // once per burst of size changes.
    if (!resettime || (*resettime -= Time::Delta()) > 0) return;
    resettime.reset();
    UIManager::ResetAllViewMakeFullScreen();
}

}  // namespace tavrelle
