#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "account/adverts/ADAntiScript.h"
#include "account/adverts/AdSdkManager.h"
#include "account/bridge/SdkManager.h"
#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/events/EventCenter.h"
#include "core/time/TimeExtenstion.h"
#include "platform/android/standins/StandIns.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Preferences.h"
#include "support/GameTest.h"
#include "support/JavaCalls.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BridgeTest : public GameTest {
protected:
    // The channel has to be set before the start. Java calls are watched only from after it, so
    // that the lists in the tests hold what the test itself caused.
    void StartAs(std::string channel) {
        options.channel = std::move(channel);
        Start();
        java.Watch();
    }

    static Yorva::SdkManager& Hub() { return Yorva::SdkManager::Instance(); }
    static Yorva::AdSdkManager& Adverts() { return Hub().adSdk(); }
    // The doubled braces are fmt's escapes: flag 17 gives `{"eventType":3,"eventFlag":17}`.
    static void AnswerAdvert(int flag) { Hub().OnEventMsg(fmt::format(R"({{"eventType":3,"eventFlag":{}}})", flag)); }

    Action Note(std::string event) {
        // The action pushes a copy and keeps its own word, so a second run would record it again.
        return [this, event = std::move(event)] { events.push_back(event); };
    }

    void ShowVideo() {
        Adverts().ShowVideo("", "abc", "token", [this](bool paid) { events.emplace_back(paid ? "paid" : "unpaid"); },
                            30, {});
        // Gives the steps before the video time to be answered, or to fail, before the caller goes
        // on.
        Wait(1);
    }

    JavaCalls java;
    Texts events;
};

TEST_F(BridgeTest, ALoginRunsItsCallbackOnceOrTimesOut) {
    StartAs("m4399");
    const auto logIn = [this](std::optional<int> answer) {
        StandIns::Get().loginAnswer = answer;
        Hub().userSdk().Login(
            Yorva::LoginType::WeChat, [this](const auto& user) { events.push_back(user.name); }, 3, Note("timed out"));
        // Outlasts the login's limit of 3 seconds, so a timeout that is due has run by the time
        // the events are taken.
        Wait(4);
        // Hands over the events and leaves the list empty, so each attempt is judged alone.
        return std::exchange(events, {});
    };
    Hub().SetUILock([this](float) { events.emplace_back("locked"); }, Note("unlocked"));
    // Nobody is logged in yet, so this gives only a toast. Had the callback run, "logged out"
    // would stand first in the next list.
    Hub().userSdk().Logout(Note("logged out"));
    EXPECT_THAT(java.Take(), ElementsAre("yorvaTools.showToast 未登录!"));

    EXPECT_THAT(logIn(std::nullopt), ElementsAre("locked", "unlocked", "timed out"));
    // A failure that is answered lifts the lock but runs neither callback, even once the time
    // limit has passed.
    for (const int failure : {2, 3}) EXPECT_THAT(logIn(failure), ElementsAre("locked", "unlocked"));
    EXPECT_THAT(logIn(1), ElementsAre("locked", "替身玩家", "unlocked"));
    // Drops the calls of the earlier attempts, which leaves only the toast of the refused second
    // login to compare.
    java.Take();
    EXPECT_THAT(logIn(1), IsEmpty());
    EXPECT_THAT(java.Take(), ElementsAre("yorvaTools.showToast 已登录!"));

    Hub().userSdk().Logout(Note("logged out"));
    Wait(0.1F);
    EXPECT_THAT(events, ElementsAre("logged out"));
    EXPECT_FALSE(Hub().userSdk().logined());
}

TEST_F(BridgeTest, AMessageKeepsWhatItOmitsAndOneThatIsNotJsonIsDropped) {
    StartAs("m4399");
    StandIns::Get().payAnswer = 1;
    Hub().paySdk().PayByProduct(
        {.productId = "p1", .payType = 2}, [this](const auto& product) { events.push_back(product.productId); }, 3,
        Note("timed out"));
    // Longer than the payment's limit of 3 seconds, yet the empty `events` below shows that no
    // timeout was reported.
    Wait(4);
    EXPECT_THAT(
        java.Take(),
        ElementsAre(
            R"(paySdkManager.payByProduct {"productId":"p1","productName":"","productDes":"","transNo":"","accessKey":"","productPrice":"","payType":2})"));
    for (const char* message : {"", "{", "null", "[0]"}) Hub().OnEventMsg(message);
    EXPECT_THAT(events, IsEmpty());
    // The message names no event type, so the one received before still applies and the payment is
    // completed. The second copy adds nothing, as "p1" is expected once.
    for (int twice = 0; twice < 2; ++twice) Hub().OnEventMsg(R"({"eventFlag":0})");
    EXPECT_THAT(events, ElementsAre("p1"));
}

TEST_F(BridgeTest, AVideoGoesThroughItsStepsAfterFailuresAndReportsOnce) {
    StartAs("m4399");
    StandIns::Get().failsAdvertInit = true;
    ShowVideo();
    // Replaces the whole set of answers, so the advert initialisation that failed before now
    // succeeds and the failure moves one step on.
    StandIns::Get() = {.failsFormatInit = true};
    ShowVideo();
    StandIns::Get() = {};
    ShowVideo();
    // Each attempt resumes at the step that failed: the first stops at `init`, the second repeats
    // it and stops at `initVideo`, and the third repeats only `initVideo` before it shows the
    // video.
    EXPECT_THAT(java.Take(), ElementsAre("adSdkManager.init 03ecfc19e6e0492c", "adSdkManager.init 03ecfc19e6e0492c",
                                         "adSdkManager.initVideo", "adSdkManager.initVideo",
                                         "adSdkManager.showVideo adReward abc token"));
    EXPECT_TRUE(Adverts().HasVideoLoaded());

    for (const int flag : {17, 101, 101}) AnswerAdvert(flag);
    ShowVideo();
    // Only the 18 sets this round apart from the first, and it turns "paid" into "unpaid". The
    // repeated 101 of the first round brought no second report.
    for (const int flag : {17, 18, 101}) AnswerAdvert(flag);
    EXPECT_THAT(events, ElementsAre("paid", "unpaid"));
}

TEST_F(BridgeTest, ALoadedVideoIsGoodForHalfAnHour) {
    StartAs("m4399");
    for (const int flag : {13, 14}) AnswerAdvert(flag);
    // The limit is inclusive: at 1800 seconds the video still counts as loaded, and one second
    // later it does not.
    PassTime(1800 * kSecond);
    EXPECT_TRUE(Adverts().HasVideoLoaded());
    PassTime(kSecond);
    EXPECT_FALSE(Adverts().HasVideoLoaded());
    // The query itself clears an expired video, and the one at exactly 1800 seconds did not.
    EXPECT_THAT(java.Take(), ElementsAre("adSdkManager.clearVideo"));
}

TEST_F(BridgeTest, AVideoThatLoadsAfterALongPauseSurvivesThePolling) {
    StartAs("m4399");
    Wait(1);  // for the update check's reply, which aligns the clock
    Adverts().ShowVideo("", "abc", "token", {}, 30, {});
    // Until the load has been answered, each query now clears the Android side's video.
    PassTime(kHour);
    // The bound of 120 frames turns a video that never loads into a failed expectation instead of
    // an endless loop.
    for (int frame = 0; frame < 120 && !Adverts().HasVideoLoaded(); ++frame) Wait(Driver::kFrame);
    ShowVideo();
    EXPECT_TRUE(Sees("StandInAdvert"));
}

TEST_F(BridgeTest, EachChannelBacksOffOnItsOwnErrorCodes) {
    // Channel, event flag and error code together decide the wait in milliseconds: on Ohayoo,
    // 40041 gives 300,000 with flag 16 but none with flag 12.
    const std::vector<std::tuple<std::string, int, int, Milliseconds>> cases{
        {"Ohayoo", 16, 40041, 300'000},    {"Ohayoo", 16, 40037, 0}, {"Ohayoo", 12, 40041, 0},
        {"摸摸鱼", 16, 162701102, 60'000}, {"摸摸鱼", 16, 20001, 0}, {"m4399", 16, 20001, 60'000}};
    for (const auto& [channel, flag, code, wait] : cases) {
        StartAs(channel);
        Yorva::AdSdkManager& adverts = Adverts();
        Hub().OnFailEventMsg(fmt::format(R"({{"eventType":3,"eventFlag":{},"code":{}}})", flag, code));
        EXPECT_EQ(adverts.GetErrorAdTime(), wait == 0 ? 0 : TimeExtenstion::Now() + wait) << channel << code;
        // Reading the time also resets it, so a second read gives 0.
        EXPECT_EQ(adverts.GetErrorAdTime(), 0);
    }
}

TEST_F(BridgeTest, TheNetworksWeightsAreNeverNegativeNorBothZero) {
    StartAs("m4399");
    // Negative or absent weights are sent as 0, and if both end up 0 the first becomes 1: -3 and 0
    // give "1 0", while 5 alone gives "0 5".
    for (const char* weights : {R"({"csj":-3,"yhl":0})", R"({"yhl":5})", R"({"csj":2,"yhl":-1})"})
        EventCenter::Broadcast(GameEvent::adChange, JsonValue::parse(weights));
    EXPECT_THAT(java.Take(),
                ElementsAre("adSdkManager.setAdNum 1 0", "adSdkManager.setAdNum 0 5", "adSdkManager.setAdNum 2 0"));
}

TEST_F(BridgeTest, BannersAndPlaquesShareTheSdksInitialisation) {
    StartAs("m4399");
    Adverts().ShowBanner("", "abc");
    Wait(0.2F);
    Adverts().ShowPlaque("", "abc", Note("closed"));
    Wait(0.2F);
    // `init` appears once, before the banner; the plaque adds only the initialisation of its own
    // format.
    EXPECT_THAT(java.Take(), ElementsAre("adSdkManager.init 03ecfc19e6e0492c", "adSdkManager.initBanner",
                                         "adSdkManager.showBanner adRewardBanner", "adSdkManager.initPlaque",
                                         "adSdkManager.showPlaque adPlaque"));
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(BridgeTest, TheClickCheckRefusesARhythmAndARepeatedPoint) {
    StartAs("m4399");
    const auto tapAfter = [this](std::initializer_list<Milliseconds> gaps) {
        for (const Milliseconds gap : gaps) {
            PassTime(gap);
            EXPECT_TRUE(ADAntiScript::Check(100.004, 200));
        }
    };
    const auto kept = [] { return JsonValue::parse(Preferences::GetString("广告防脚本_ADAntiScript")); };

    // The gaps of 1000 and 1050 differ by 50, which counts as a rhythm, so the next tap is refused
    // and the record emptied.
    tapAfter({0, 1000, 1050});
    EXPECT_FALSE(ADAntiScript::Check(100.009, 200));
    EXPECT_EQ(kept().size(), 0U);

    // A difference of 51 passes. The five taps share one point, though, and their record outlives
    // the restart, so even a tap elsewhere is then refused.
    tapAfter({0, 1000, 1051, 3000, 5000});
    StartAs("m4399");
    EXPECT_FALSE(ADAntiScript::Check(7, 7));

    // Of these 101 points the record keeps the latest 100, so x = 0 has dropped out and x = 1
    // comes first.
    for (int x = 0; x <= 100; ++x) EXPECT_TRUE(ADAntiScript::Check(x, 0));
    EXPECT_EQ(kept().size(), 100U);
    EXPECT_EQ(kept()[0]["x"], 1);
}

}  // namespace

}  // namespace tavrelle
