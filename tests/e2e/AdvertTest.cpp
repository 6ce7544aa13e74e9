/*
 * Plays the rewarded advert from the tap on stoneBtn to the jade it pays. The popup loads and
 * plays an advert, the server is asked for the coupon it earned, and a claim spends that coupon.
 * When no coupon turns up, the MakeUp screen asks again and may offer compensation. The tests
 * steer this through faked replies, advert errors and reachability, and judge it by requests, tips
 * and held items.
 */
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "account/users/UserModel.h"
#include "app/AppHotfix.h"
#include "core/data/Milliseconds.h"
#include "core/models/GameModel.h"
#include "platform/android/standins/StandIns.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/web/Web.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kPopup = ComName::ADConfirm;

class AdvertTest : public GameTest {
protected:
    AdvertTest() { Play(); }

    // Watches an advert that brings no coupon, which leads to the MakeUp screen on channels that
    // compensate.
    void OpenCompensation() {
        Tap("stoneBtn");
        WatchAdvert(false);
    }
};

TEST_F(AdvertTest, AnAdvertPaysOutExactlyOnceAndThenCoolsDown) {
    SetHeroes({{207, 5}});
    Tap("stoneBtn");
    Look("advert-loading", 0.2F);
    Look("advert-ready", 1);
    EXPECT_EQ(Text(kPopup), "观看广告领\n36玉石\n次数5/5");
    Tap(kPopup);
    Look("advert-playing", 2);
    Look("advert-finished", 4);
    Tap("StandInAdvert/closeBtn");
    Wait(0.2F);
    // The order is part of the check: the advert is verified, the coupon fetched, and only then
    // the reward claimed.
    EXPECT_THAT(TakeRequests(),
                ElementsAre(StartsWith("/Ad/verifyClient"), "/role/getAdFree", "/Role/getAdStoneReward"));
    EXPECT_THAT(TakeSounds(), ElementsAre("领取"));
    // The starting 300 jade plus 36. The second advert below makes it 372.
    EXPECT_EQ(Text("Main/stoneBtn"), "336");
    EXPECT_EQ(Text("vipLv"), "vip等级:0\nvip经验:10/30");
    // The coupon the advert earned is already spent by the claim.
    EXPECT_EQ(Held(Res::kCoupon), 0);
    EXPECT_EQ(Model().main.tableAdNum, 1);

    Tap("stoneBtn");
    Look("advert-cooling");
    EXPECT_EQ(Text(kPopup), "请10秒\n后再试");
    WatchAdvert();
    EXPECT_EQ(Held(Res::kJade), 372);
}

TEST_F(AdvertTest, ACouponIsSpentAtOnceUnlessThePlayerSavesThem) {
    SetItem(Res::kCoupon, 9);
    Model().SetFreeAdSetting(false);
    Tap("stoneBtn");
    WatchAdvert();
    // The advert's own coupon pays for the reward, so the nine saved ones are untouched.
    EXPECT_EQ(Held(Res::kCoupon), 9);

    Model().SetFreeAdSetting(true);
    // Five taps but only four coupons go, from 9 to 5: the advert above already used one of the
    // day's five rewards, so the last tap gets the tip. The jade is 300 + 5 * 30 = 450.
    for (int left = 4; left >= 0; --left) Tap("stoneBtn");
    EXPECT_EQ(Held(Res::kCoupon), 5);
    EXPECT_EQ(Held(Res::kJade), 450);
    EXPECT_THAT(TakeTips(), Contains("今日玉石广告已用完"));
}

TEST_F(AdvertTest, ThePopupSaysWhyItCannotPlay) {
    StandIns::Get().advertError = 5004;
    Tap("stoneBtn");
    Wait(1);
    EXPECT_EQ(Text(kPopup), "请60秒\n后再试");
    // The open popup changes its text by itself when the network goes.
    Web::SimulateReachability(Web::Reachability::None);
    Look("advert-offline");
    EXPECT_EQ(Text(kPopup), "网络异常\n请检查网络\n重新再试");
    Tap(kPopup);
    Wait(0.2F);
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]广告填充中，请稍后再试。[/color]"));

    // The ban is stored as the moment it ends. The tip is compared by its ending only, so the
    // number of minutes left is not fixed here.
    Edit([](server::GameCall& call) { call.role.ad_disable = call.now + 90 * kMinute + 500; });
    Tap("stoneBtn");
    EXPECT_FALSE(Sees(kPopup));
    Look("advert-banned", 0.2F);
    EXPECT_THAT(TakeTips(), ElementsAre(testing::EndsWith("分钟[/color]后解封广告")));
}

TEST_F(AdvertTest, TapsOnOneExactPointAreReportedInsteadOfPlayed) {
    // With adverts failing to load, touching the popup gives a tip instead of starting one.
    StandIns::Get().advertError = 5004;
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_THAT(TakeRequests("/role"), IsEmpty());
        Tap("stoneBtn");
        // Touches the exact centre each time, so that the point repeats. The first three rounds
        // give tips, and the fourth is reported instead.
        driver->Touch(driver->Get(kPopup).BoundsInRoot().Centre());
        Wait(0.2F);
    }
    EXPECT_THAT(TakeRequests("/role"), ElementsAre("/role/useAdScript"));
    EXPECT_EQ(TakeTips().size(), 3U);
    // The report alone does not ban the player.
    EXPECT_EQ(Model().GetAdDisableTime(), std::nullopt);
}

TEST_F(AdvertTest, AMissingCouponIsAskedForAgainAndThenCompensated) {
    // Leaves a single compensation, which the button shows as (1) and the second attempt below
    // finds used up.
    Edit([](server::GameCall& call) { call.role.makeUpNum = 1; });
    OpenCompensation();
    Look("make-up-question");
    // The coupon is asked for three times before the player is questioned. Taking the requests
    // also empties the list, so the ten counted later are new ones.
    EXPECT_EQ(TakeRequests("/role/getAdFree").size(), 3U);

    Web::SimulateReachability(Web::Reachability::None);
    Tap("select1Btn");
    Look("make-up-syncing");
    Look("make-up-offline", 1);
    EXPECT_EQ(Page("MakeUp", "stepCtr"), 2);

    Web::SimulateReachability(std::nullopt);
    Tap("asyncBtn");
    WaitFor("makeUpBtn", 12);
    Look("make-up-missing");
    EXPECT_EQ(TakeRequests("/role/getAdFree").size(), 10U);
    EXPECT_EQ(Text("makeUpBtn"), "我需要补偿\n(1)");
    Tap("makeUpBtn");
    Look("make-up-compensated");
    Tap("exitBtn");
    // The jade is counted after another tap on stoneBtn, as the compensation itself does not show
    // up as jade here.
    Tap("stoneBtn");
    EXPECT_EQ(Held(Res::kJade), 330);

    OpenCompensation();
    Tap("select1Btn");
    WaitFor("makeUpBtn", 12);
    TakeTips();
    Tap("makeUpBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("今日补偿已用完"));
}

TEST_F(AdvertTest, ACouponThatComesLateIsFoundByTheSync) {
    OpenCompensation();
    Tap("select1Btn");
    // The sync is already running when the coupon is put on the server, so a later attempt has to
    // find it.
    Wait(3);
    backend->Edit(Model().GetPlayerId(), [](server::GameCall& call) { call.player.Give(Res::kCoupon, 1); });
    Look("make-up-arrived", 1.5F);
    EXPECT_EQ(Page("MakeUp", "stepCtr"), 3);
}

TEST_F(AdvertTest, OnlyAClaimThatFindsNoCouponLeadsToCompensation) {
    for (const int code : {4000, 5000}) {
        FakeReply("/Role/getAdStoneReward", fmt::format(R"({{"code":{},"message":"不行"}})", code));
        // Each round starts without coupons, so that an advert has to be watched.
        SetItem(Res::kCoupon, 0);
        Tap("stoneBtn");
        WatchAdvert();
        EXPECT_EQ(Sees("MakeUp"), code == 4000);
        // Leaves the MakeUp screen, which would otherwise cover the button in the next round.
        if (code == 4000) Tap("select2Btn");
    }
}

TEST_F(AdvertTest, TwoChannelsHaveNoCompensationAndOneALongerCooldown) {
    const std::vector<std::tuple<std::string, bool, std::string>> channels{
        {"摸摸鱼", false, "请9秒\n后再试"}, {"WeChat", false, "请9秒\n后再试"}, {"Ohayoo", true, "请29秒\n后再试"}};
    for (const auto& [channel, compensates, cooldown] : channels) {
        // Set before the start, so that each round plays a new game under its channel.
        options.channel = channel;
        Start();
        WaitFor("Menu");
        driver->Settle();
        OpenCompensation();
        EXPECT_EQ(Sees("MakeUp"), compensates) << channel;
        // The countdown texts are exact, so they depend on the time spent since the advert, this
        // wait included.
        Wait(0.4F);
        Tap("stoneBtn");
        EXPECT_EQ(Text(kPopup), cooldown);
    }
}

TEST_F(AdvertTest, AnAdvertThatOutlastsItsPlayerClaimsNothing) {
    Tap("stoneBtn");
    Wait(1);
    Tap(kPopup);
    Wait(1);
    // The player leaves while the advert is still on screen. Closing it afterwards must neither
    // claim for the old player nor open MakeUp.
    GameModel::Get<UserModel>().Logout();
    AppHotfix::Logout();
    Tap("StandInAdvert/closeBtn");
    Wait(2);
    EXPECT_THAT(TakeRequests("/role"), IsEmpty());
    EXPECT_FALSE(Sees("MakeUp"));
}

}  // namespace

}  // namespace tavrelle
