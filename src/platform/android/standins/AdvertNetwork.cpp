/*
 * Builds the advert object whose methods the game calls by name, and answers them with numeric
 * flags sent through MakerLibrary. A video takes two calls to showVideo: the first finds none
 * loaded and loads one, the next plays it. The hasVideo flag, kept per run, links the two. Playing
 * runs as a coroutine beside the window's close button, and they meet in the window itself: its
 * page tells whether the view was finished, its parent whether it is still open.
 */
#include "platform/android/standins/AdvertNetwork.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/android/AndroidBridge.h"
#include "platform/android/standins/MakerLibrary.h"
#include "platform/android/standins/StandInWindow.h"
#include "platform/android/standins/StandIns.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Digest.h"
#include "platform/engine/web/Web.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

namespace {

/// The flags of the answers. Those of a format count on from its first.
constexpr int kSdk = 1, kVideo = 11, kBanner = 21, kPlaque = 31;
// The order is part of the protocol, since each value is added to a format's first flag: a loaded
// video is 11 + 3 = 14, a closed banner 21 + 6 = 27. For a video, kClosed would give 17, which is
// kRewarded, so its closing has the separate flag kVideoClosed.
enum Offset { kReady, kInitFailed, kLoading, kLoaded, kShown, kShowFailed, kClosed };
constexpr int kRewarded = 17, kNotRewarded = 18, kVideoClosed = 101;

constexpr float kLoadSeconds = 0.3F;
constexpr int kReportTimeoutSeconds = 10;

enum class Page { Playing, Finished };

struct State {
    bool hasVideo = false;
};
RunLocal<State> state;

void Answer(int flag) {
    MakerLibrary::Answer(MakerLibrary::EventType::Advert, flag);
}

void AnswerInit(int format, bool fails) {
    Answer(format + (fails ? kInitFailed : kReady));
}

bool FailsToShow(int format) {
    const int error = StandIns::Get().advertError;
    if (error == 0) return false;
    // A failure is told twice: as an ordinary answer with the flag, then as a failure message that
    // also carries the error code.
    Answer(format + kShowFailed);
    MakerLibrary::Fail(MakerLibrary::EventType::Advert, format + kShowFailed, error);
    return true;
}

void Report(const std::string& userId, const std::string& token) {
    const StandIns::AdvertCallback& callback = StandIns::Get().advertCallback;
    // 32 hex digits of a hash over user and time, so a later view by the same user gets another
    // id.
    const std::string transId = Digest::Sha256Hex(fmt::format("{}:{}", userId, Time::UnixMilliseconds())).substr(0, 32);
    // Of the token only the part after its last dot is signed: "c" for "a.b.c", or the whole token
    // when it has no dot. The full token travels in the Authorization header.
    const std::string sign =
        Digest::Sha256Hex(fmt::format("{}:{}:{}", callback.securityKey, transId, token.substr(token.rfind('.') + 1)));
    Web::Send({.url = fmt::format("{}?user_id={}&trans_id={}&reward_name={}&reward_amount=1&sign={}", callback.url,
                                  Web::Escape(userId), transId, Web::Escape("广告奖励"), sign),
               .headers = {{"Authorization", "Bearer " + token}},
               .timeoutSeconds = kReportTimeoutSeconds});
}

Task<> LoadVideo() {
    Answer(kVideo + kLoading);
    co_await Wait::Seconds(kLoadSeconds);
    // Together with the answer: until that arrives, the game may still be clearing a video that it takes for too old.
    AndroidBridge::Post([] { state->hasVideo = true; });
    Answer(kVideo + kLoaded);
}

void OnVideoClosed(Component& window) {
    // The page is the only record of a finished view: PlayVideo selects Finished after the
    // countdown, and closing earlier finds Playing and answers 18 instead of 17.
    const bool finished = window.GetController("viewCtr")->SelectedIndex() == static_cast<int>(Page::Finished);
    Answer(finished ? kRewarded : kNotRewarded);
    Answer(kVideoClosed);
}

// Takes its strings by value, because the coroutine outlives the call that passed them.
Task<> PlayVideo(std::string userId, std::string token) {
    const auto window = StandInWindow::Open("StandInAdvert", OnVideoClosed);
    Answer(kVideo + kShown);
    for (int left = AdvertNetwork::kVideoSeconds; left > 0; --left) {
        window->GetChild<TextField>("countdown")->SetText(std::to_string(left));
        co_await Wait::Seconds(1);
        // The local pointer keeps a closed window alive, so its missing parent can be seen here.
        // Checking after each wait means that closing in the last second, too, ends without a
        // report.
        if (!window->Parent()) co_return;
    }
    window->GetController("viewCtr")->Select(Page::Finished);
    Report(userId, token);
}

void ShowVideo(const std::string& /*scene*/, const std::string& userId, const std::string& extra) {
    // Taken before the failure check, so a failed show uses up the loaded video as well, and the
    // next successful call has to load again.
    const bool wasLoaded = std::exchange(state->hasVideo, false);
    if (!FailsToShow(kVideo)) wasLoaded ? PlayVideo(userId, extra) : LoadVideo();
}

}  // namespace

JavaRef AdvertNetwork::Make() {
    auto adverts = JavaObject::Make("adSdkManager");
    adverts->Define("init", [](const std::string& /*userKey*/) { AnswerInit(kSdk, StandIns::Get().failsAdvertInit); });
    adverts->Define("initOAID", [] {});
    adverts->Define("setAdNum", [](int /*first*/, int /*second*/) {});

    adverts->Define("initVideo", [] { AnswerInit(kVideo, StandIns::Get().failsFormatInit); });
    adverts->Define("showVideo", ShowVideo);
    adverts->Define("clearVideo", [] { state->hasVideo = false; });

    // Banners and plaques answer, but have no picture.
    adverts->Define("initBanner", [] { AnswerInit(kBanner, StandIns::Get().failsFormatInit); });
    adverts->Define("showBanner", [](const std::string& /*scene*/) {
        Answer(kBanner + kLoading);
        if (!FailsToShow(kBanner)) Answer(kBanner + kLoaded);
    });
    adverts->Define("closeBanner", [] { Answer(kBanner + kClosed); });
    adverts->Define("initPlaque", [] { AnswerInit(kPlaque, StandIns::Get().failsFormatInit); });
    // With nothing to look at, a plaque counts as closed at once: the answer is 31 + 6 = 37, or 36
    // on failure.
    adverts->Define("showPlaque", [](const std::string& /*scene*/) {
        if (!FailsToShow(kPlaque)) Answer(kPlaque + kClosed);
    });
    return adverts;
}

}  // namespace tavrelle
