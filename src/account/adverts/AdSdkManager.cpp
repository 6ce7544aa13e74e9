/*
 * Drives the Android advert object step by step for videos, banners and plaques. A show request
 * stores what it needs and calls Resume, which sends the first step still missing: the SDK's init,
 * the format's init or the show itself. Answers return through OnEventMsg, set the matching flag
 * and, where a step is left, call Resume again; a first video thus goes through init, initVideo,
 * showVideo to load and showVideo again to play. The same flags make up the busy test that guards
 * ShowVideo. SdkManager's UI lock covers the wait until EndGuard or the time-out lifts it.
 */
#include "account/adverts/AdSdkManager.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "account/bridge/SdkManager.h"
#include "account/channels/Channel.h"
#include "core/application/App.h"
#include "core/application/Channels.h"
#include "core/data/ListExtension.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "core/time/TimerManager.h"

namespace tavrelle {

namespace Yorva {
namespace {

constexpr int kVideoLifeSeconds = 1800;
constexpr float kVideoInitDelay = 0.2F;
constexpr float kPlaqueTimeout = 15;

/// The error codes with which a channel's networks ask to be left alone, and for how long.
struct BackOff {
    std::vector<int> codes;
    Milliseconds time;
};

BackOff BackOffOfChannel() {
    if (IsChannel(ChannelID::Ohayoo)) return {{40036, 40041, 40042, 40043, 40044, 20001}, 5 * kMinute};
    if (IsChannel(ChannelID::摸摸鱼)) return {{162701102}, kMinute};
    return {{5004, 5005, 5009, 20001, 102006, 109502}, kMinute};
}

void EndGuard() {
    SdkManager::Instance().HideUILock();
}

}  // namespace

// The hub holds a single failure callback. This one captures `this`, which stays valid because the
// object is built in place inside the hub and cannot be copied.
AdSdkManager::AdSdkManager() : loadAdTime(TimeExtenstion::GetNowTime()) {
    SdkManager::Instance().SetFailEventCallBack([this](const FailInfo& failure) { OnFailure(failure); });
}

void AdSdkManager::ShowVideo(const std::string& adSceneName, std::string userId, std::string extra,
                             std::function<void(bool)> adCallBack, float timeoutInterval, Action timeoutCallBack) {
    // Leaves before touching a field, so the pending request keeps its callback and its lock; the
    // callbacks of the refused request are dropped.
    if (IsBusy()) return;
    mIsGetVideoReward = false;
    SdkManager::Instance().ShowUILock(timeoutInterval, [this, timeoutCallBack = std::move(timeoutCallBack)] {
        // Ends the busy state of a load that got no answer in time. OnVideoLoaded then ignores a
        // VideoLoaded that comes late.
        mIsPlayVideoLoading = false;
        Call(timeoutCallBack);
    });
    mVideoSceneName = adSceneName.empty() ? 激励视频 : adSceneName;
    mUserId = std::move(userId);
    mExtra = std::move(extra);
    mAdCallBack = std::move(adCallBack);
    Resume(initType = Format::Video);
}

bool AdSdkManager::HasVideoLoaded() {
    // The age is in seconds: a video loaded at 1000 still counts at 2800 and is dropped at 2801.
    if (TimeExtenstion::GetNowTime() - loadAdTime <= kVideoLifeSeconds) return hasVideoLoaded;
    hasVideoLoaded = false;
    ClearVideo();
    return false;
}

void AdSdkManager::SetAdNum(int csj, int ylh) const {
    // Java never gets 0 for both weights: 0 and 0 become 1 and 0, while -3 and 5 become 0 and 5.
    jo->Call("setAdNum", csj <= 0 && ylh <= 0 ? 1 : std::max(csj, 0), std::max(ylh, 0));
}

void AdSdkManager::ShowBanner(const std::string& scene, std::string userId) {
    initType = Format::Banner;
    mBannerSceneName = scene.empty() ? Banner : scene;
    mUserId = std::move(userId);
    // While a banner is loading, the new scene and user are only stored and no call goes out.
    if (!mIsBannerOnLoading) Resume(initType);
}

void AdSdkManager::ShowPlaque(const std::string& scene, std::string userId, Action callBack) {
    SdkManager::Instance().ShowUILock(kPlaqueTimeout, {});
    mPlaqueSceneName = scene.empty() ? 新插屏广告 : scene;
    mUserId = std::move(userId);
    mPlaqueCallBack = std::move(callBack);
    Resume(initType = Format::Plaque);
}

void AdSdkManager::OnEventMsg(int evetFlag, const std::string& /*extend*/) {
    const auto event = static_cast<AdEvent>(evetFlag);
    if (event == AdEvent::InitSucc || event == AdEvent::InitFail) {
        mIsIniting = false;
        if (event == AdEvent::InitFail) return EndGuard();
        mIsInit = true;
        // initType holds just the latest format asked for, so that one is resumed, even if another
        // was requested earlier during the init.
        return Resume(initType);
    }
    OnVideoEvent(event);
    OnBannerOrPlaqueEvent(event);
}

void AdSdkManager::Resume(Format format) {
    if (!mIsInit) {
        mIsIniting = true;
        // The argument is derived from mUserId, so the user must be stored before Resume is
        // called.
        jo->Call("init",
                 StringExtension::ToLower(StringExtension::GetMD5_16(fmt::format("{}:{}", App::AppName, mUserId))));
    } else if (format == Format::Video) {
        ResumeVideo();
    } else if (format == Format::Banner) {
        mIsInitBanner ? jo->Call("showBanner", mBannerSceneName) : jo->Call("initBanner");
    } else {
        mIsInitPlaque ? jo->Call("showPlaque", mPlaqueSceneName) : jo->Call("initPlaque");
    }
}

void AdSdkManager::ResumeVideo() {
    if (!mIsInitVideo) {
        // Set ahead of the delay, so that IsBusy already turns away further video requests during
        // those 0.2 s.
        mIsInitingVideo = true;
        TimerManager::Delay(kVideoInitDelay, [this] { jo->Call("initVideo"); });
        return;
    }
    jo->Call("showVideo", mVideoSceneName, mUserId, mExtra);
    // The scene name is used up only when a loaded video plays. After a load request it stays,
    // because OnVideoLoaded may resume with it.
    if (hasVideoLoaded) mVideoSceneName.clear();
}

void AdSdkManager::OnVideoEvent(AdEvent event) {
    switch (event) {
        case AdEvent::InitVideoSucc:
            mIsInitVideo = true;
            mIsInitingVideo = false;
            return Resume(Format::Video);
        case AdEvent::InitVideoFail:
            mIsInitingVideo = false;
            mVideoSceneName.clear();
            return EndGuard();
        case AdEvent::VideoLoading: mIsPlayVideoLoading = true; return;
        case AdEvent::VideoLoaded: return OnVideoLoaded();
        case AdEvent::VideoShowFail:
            mIsPlayVideoLoading = false;
            mVideoSceneName.clear();
            ForgetVideo();
            return EndGuard();
        // The reward is only noted here; the caller hears of it at VideoClose.
        case AdEvent::VideoRewardSucc: mIsGetVideoReward = true; return;
        case AdEvent::VideoRewardFail: mIsGetVideoReward = false; return;
        case AdEvent::VideoClose: return OnVideoClosed();
        default: return;
    }
}

void AdSdkManager::OnBannerOrPlaqueEvent(AdEvent event) {
    switch (event) {
        case AdEvent::InitBannerSucc: mIsInitBanner = true; return Resume(Format::Banner);
        case AdEvent::BannerLoading: mIsBannerOnLoading = true; return;
        case AdEvent::BannerLoaded:
        case AdEvent::BannerShowFail: mIsBannerOnLoading = false; return;
        case AdEvent::InitPlaqueSucc: mIsInitPlaque = true; [[fallthrough]];
        // showPlaque goes out once after the format's init and again when the plaque has loaded.
        case AdEvent::PlaqueLoaded: return Resume(Format::Plaque);
        case AdEvent::InitPlaqueFail: return EndGuard();
        case AdEvent::PlaqueShowFail:
        // The lock is lifted before the callback runs, so a callback that starts another show
        // keeps the lock of that show.
        case AdEvent::PlaqueClose: EndGuard(); return Call(std::exchange(mPlaqueCallBack, {}));
        default: return;
    }
}

void AdSdkManager::OnVideoLoaded() {
    // Counts only while a load is marked as running, and ends the busy state in the same step.
    if (!std::exchange(mIsPlayVideoLoading, false)) return;
    hasVideoLoaded = true;
    loadAdTime = TimeExtenstion::GetNowTime();
    // The timer of an earlier video must stop, or it could drop the new one before its own 1800 s
    // are over.
    clearTimer.Kill();
    clearTimer = TimerManager::Get(kVideoLifeSeconds).OnComplete([this] {
        hasVideoLoaded = false;
        ClearVideo();
    });
    if (onLoadedAutoPlayVideo) Resume(Format::Video);
}

// Reports the reward flag gathered since ShowVideo. The video, the lock and the stored callback
// are cleared first, so the callback can ask for the next video.
void AdSdkManager::OnVideoClosed() {
    ForgetVideo();
    EndGuard();
    if (!mIsGetVideoReward) mVideoSceneName.clear();
    Call(std::exchange(mAdCallBack, {}), mIsGetVideoReward);
}

void AdSdkManager::ForgetVideo() {
    clearTimer.Kill();
    hasVideoLoaded = false;
}

void AdSdkManager::OnFailure(const FailInfo& failure) {
    if (failure.eventType != SdkEvent::AdEvent || static_cast<AdEvent>(failure.eventFlag) != AdEvent::VideoShowFail)
        return;
    const BackOff backOff = BackOffOfChannel();
    // Codes outside the channel's list start no back-off. The end time waits here until
    // GetErrorAdTime takes it.
    if (ListExtension::Contains(backOff.codes, failure.code)) errorAdTime = Later(TimeExtenstion::Now(), backOff.time);
}

}  // namespace Yorva

}  // namespace tavrelle
