/*
 * Offers a rewarded video in a bubble and keeps one loaded by polling: LoadAd picks the page from
 * the network, AdSdkManager's state and a cooldown, and asks for a video when none is loaded or on
 * its way. A tap goes to OnCallBack, which checks the touch, closes the bubble and then lets
 * PlayVideo ask for the show. OnVideoClosed restarts the cooldown and passes the result to the
 * caller. Loading and playing share AskForVideo, so AdSdkManager's loaded flag decides which of
 * the two happens.
 */
#include "account/adverts/ADConfirmView.h"

#include <utility>

#include <fmt/format.h>

#include "account/adverts/ADAntiScript.h"
#include "account/adverts/AdSdkManager.h"
#include "account/bridge/SdkManager.h"
#include "account/channels/Channel.h"
#include "core/application/Channels.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "core/net/Http.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "game/RoleController.h"
#include "game/RoleModel.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/window/Input.h"
#include "platform/widgets/controls/Label.h"
#include "ui/dialogs/Bubble.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

constexpr float kPollSeconds = 0.1F;
constexpr float kVideoTimeout = 30;

Yorva::AdSdkManager& Adverts() {
    return Yorva::SdkManager::Instance().adSdk();
}

}  // namespace

void ADConfirmView::ShowViewCenter(Widget* item, std::string desc, Callback cb, PopupDirection dir) {
    if (const auto* popup = Open(item, std::move(desc), std::move(cb), dir)) popup->CenterX(item);
}

void ADConfirmView::ShowView(Widget* item, std::string desc, Callback cb, bool isRight) {
    if (const auto* popup = Open(item, std::move(desc), std::move(cb), PopupDirection::Down))
        Bubble::DropBelow(item, popup->view, isRight);
}

Milliseconds ADConfirmView::CDTime() {
    return (IsChannel(ChannelID::Ohayoo) ? 30 : 10) * kSecond;
}

void ADConfirmView::SetDesc(std::string desc) {
    tempDesc = std::move(desc);
    LoadAd();
}

void ADConfirmView::SetView(Component* component) {
    UIComponent::SetView(component);
    view->onTouchEnd.Add([this](const PointerEvent& touch) { touchPosition = touch.position; });
    view->onClick.Add([this] { OnCallBack(); });
}

// Null means that the player is banned and no bubble was opened, so the callers skip placing it.
// SetDesc draws the first page without waiting for a poll.
ADConfirmView* ADConfirmView::Open(Widget* item, std::string desc, Callback cb, PopupDirection dir) {
    if (const auto ban = GameModel::Get<RoleModel>().GetAdDisableTime()) {
        PopTip(*ban);
        return nullptr;
    }
    auto& popup = UIManager::ShowPopup<ADConfirmView>(PkgName::Common, ComName::ADConfirm, item, dir);
    popup.callback = std::move(cb);
    popup.SetDesc(std::move(desc));
    return &popup;
}

void ADConfirmView::OnActivate() {
    Every(kPollSeconds, [this] { LoadAd(); });
}

void ADConfirmView::LoadAd() {
    if (!Http::ConnectNetwork()) return Draw(Page::NotReady, StringExtension::Red("网络异常\n请检查网络\n重新再试"));
    if (Adverts().HasVideoLoaded()) return Draw(Page::Ready, tempDesc);
    if (!Adverts().IsCanLoadVideo()) return Draw(Page::NotReady, tempDesc);

    // GetErrorAdTime clears the value as it returns it, so it must be kept in lastLoadTime or the
    // next poll would miss the back-off.
    if (const Milliseconds backOffEnd = Adverts().GetErrorAdTime()) lastLoadTime = backOffEnd;
    const Milliseconds now = TimeExtenstion::Now();
    // Adding 1 after the whole division keeps the count above 0: with 9500 ms left it shows 10,
    // with 400 ms left it shows 1.
    if (now < lastLoadTime)
        return Draw(Page::Waiting, fmt::format("请{0}秒\n后再试", Between(now, lastLoadTime) / kSecond + 1));
    Draw(Page::NotReady, tempDesc);
    // Set before asking, because an initialised manager turns busy only at VideoLoading; until
    // then the next poll, 0.1 s later, would ask again.
    lastLoadTime = Later(now, CDTime());
    AskForVideo({});
}

void ADConfirmView::Draw(Page page, std::string text) const {
    viewCtr->Select(page);
    dynamic_cast<Label&>(*view).SetTitle(std::move(text));
}

void ADConfirmView::AskForVideo(Callback onClosed) const {
    Adverts().ShowVideo("", userModel->GetUserId(), BaseController::GetAccessToken(), std::move(onClosed),
                        kVideoTimeout, {});
}

Task<> ADConfirmView::OnCallBack() {
    const bool isHuman = ADAntiScript::Check(touchPosition);
    // A touch that fails the check still closes the bubble, once UseAdScript has finished, but no
    // video follows.
    if (!isHuman) co_await RoleController::UseAdScript();
    ClearAllTimerClock();
    Delay(Bubble::kHideDelay, [this, isHuman] {
        Stage::Root().HidePopup(view);
        if (isHuman) PlayVideo();
    });
}

void ADConfirmView::PlayVideo() {
    // The click handler does not look at the page, and a video can expire during the hide delay.
    // Without a loaded video, ShowVideo would start a load instead of playing.
    if (!Adverts().HasVideoLoaded()) return PopRedTip("广告填充中，请稍后再试。");
    if (!Http::ConnectNetwork()) return PopRedTip("网络异常，请检查网络后重新再试");
    AskForVideo([this](bool paidOut) { OnVideoClosed(paidOut); });
}

void ADConfirmView::OnVideoClosed(bool paidOut) {
    viewCtr->Select(Page::NotReady);
    lastLoadTime = Later(TimeExtenstion::Now(), CDTime());
    // The member is emptied before the call, so the callback runs once and may open the bubble
    // again with a new one.
    Call(std::exchange(callback, {}), paidOut);
}

}  // namespace tavrelle
