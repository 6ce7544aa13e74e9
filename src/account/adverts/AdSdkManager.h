#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "account/bridge/SdkMessages.h"
#include "core/data/Milliseconds.h"
#include "core/time/TimerClock.h"
#include "platform/android/JavaObject.h"
#include "platform/engine/run/Action.h"

namespace tavrelle {

namespace Yorva {

// clang-format off
enum class AdEvent {
    InitSucc = 1, InitFail,
    InitVideoSucc = 11, InitVideoFail, VideoLoading, VideoLoaded, VideoShowSucc, VideoShowFail, VideoRewardSucc,
    VideoRewardFail,
    InitBannerSucc = 21, InitBannerFail, BannerLoading, BannerLoaded, BannerShowSucc, BannerShowFail, BannerClose,
    InitPlaqueSucc = 31, InitPlaqueFail, PlaqueLoading, PlaqueLoaded, PlaqueShowSucc, PlaqueShowFail, PlaqueClose,
    VideoClose = 101
};
// clang-format on

/// Takes the Android side's advert object through its steps: the SDK's initialisation, the format's, loading and
/// showing. Each step's answer resumes the show that is pending.
class AdSdkManager {
public:
    static constexpr const char* 激励视频 = "adReward";
    static constexpr const char* Banner = "adRewardBanner";
    static constexpr const char* 新插屏广告 = "adPlaque";

    AdSdkManager();
    AdSdkManager(const AdSdkManager&) = delete;

    /// Plays the loaded video, or else loads one; ignored while `IsBusy`. When a video closes, `adCallBack` learns
    /// whether it paid out.
    void ShowVideo(const std::string& adSceneName, std::string userId, std::string extra,
                   std::function<void(bool)> adCallBack, float timeoutInterval, Action timeoutCallBack);
    /// A video that has grown too old is dropped here.
    bool HasVideoLoaded();
    bool IsBusy() const { return mIsIniting || mIsInitingVideo || mIsPlayVideoLoading; }
    bool IsCanLoadVideo() const { return !IsBusy() && !hasVideoLoaded; }
    void ClearVideo() const { jo->Call("clearVideo"); }
    /// The end of the back-off after a failed show, or 0. Only the first reader gets it.
    Milliseconds GetErrorAdTime() { return std::exchange(errorAdTime, 0); }
    /// The weights of the two advert networks.
    void SetAdNum(int csj, int ylh) const;

    void ShowBanner(const std::string& scene, std::string userId);
    void CloseBanner() const { jo->Call("closeBanner"); }
    /// `callBack` runs when the plaque has closed or failed.
    void ShowPlaque(const std::string& scene, std::string userId, Action callBack);
    void InitOAID() const { jo->Call("initOAID"); }

    void OnEventMsg(int evetFlag, const std::string& extend);

    bool onLoadedAutoPlayVideo = false;

private:
    enum class Format { Video = 1, Banner, Plaque };

    void Resume(Format format);
    void ResumeVideo();

    void OnVideoEvent(AdEvent event);
    void OnBannerOrPlaqueEvent(AdEvent event);
    void OnVideoLoaded();
    void OnVideoClosed();
    void ForgetVideo();
    void OnFailure(const FailInfo& failure);

    Milliseconds errorAdTime = 0;
    bool hasVideoLoaded = false;
    /// In seconds.
    std::int64_t loadAdTime;
    TimerClock clearTimer;

    std::function<void(bool)> mAdCallBack;
    Action mPlaqueCallBack;
    std::string mVideoSceneName, mUserId, mExtra, mBannerSceneName, mPlaqueSceneName;
    Format initType = Format::Video;
    bool mIsInit = false, mIsIniting = false;
    bool mIsInitVideo = false, mIsInitingVideo = false, mIsPlayVideoLoading = false, mIsGetVideoReward = false;
    bool mIsInitBanner = false, mIsBannerOnLoading = false, mIsInitPlaque = false;

    JavaRef jo = LibraryObject("adSdkManager");
};

}  // namespace Yorva

}  // namespace tavrelle
