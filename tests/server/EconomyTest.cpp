/*
 * Plays the idle economy through its routes: squad income, expeditions, the lucky star, the wheel,
 * the shop and gift packs. The fixture starts each test with known heroes and empty purses, so a
 * balance at the end equals what the test earned. Time moves only by PassTime, which makes income,
 * daily limits and the weekly change exact. Tests mix accepted calls with tables of refused ones,
 * and later balances show whether a refusal or a repeat cost or paid anything.
 */
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "game/rules/role/RoleState.h"
#include "game/rules/tables/SysTable.h"
#include "server/frame/Call.h"
#include "support/Fixtures.h"
#include "support/ServerTest.h"

namespace tavrelle::server {

namespace {

using testing::ElementsAre;

class EconomyTest : public ServerTest {
protected:
    struct Refused {
        const char* path;
        const char* body;
        int code;
    };

    // Zeroing the three currencies lets tests compare Held with earnings directly, and makes
    // purchases fail with 4000 until a test adds funds.
    EconomyTest() {
        SetHeroes({{1, 1}, {6, 1}, {37, 1}, {38, 2}, {39, 1}});
        for (const int currency : {Res::kGold, Res::kDiamond, Res::kJade}) SetItem(currency, 0);
    }

    // ASSERT_EQ leaves only this helper, not the calling test, so after a failed step the test
    // runs on and may report further failures.
    void Do(const std::string& path, const std::string& body = "") {
        ASSERT_EQ(Status(path, body), 200) << path << body;
    }

    // The cases run in order against the same player, and the bodies are plain pointers, so a
    // string built at run time must outlive the call.
    void ExpectRefused(std::initializer_list<Refused> cases) {
        for (const auto& [path, body, code] : cases) EXPECT_EQ(Status(path, body), code) << path << ' ' << body;
    }
};

TEST_F(EconomyTest, AChangeOfSquadBanksTheIncomeAndKeepsTheCap) {
    SetHeroes({{203, 1}});
    PassTime(kHour);
    const JsonValue reply = Post("/Role/changeSquad", R"({"heroes":[0,37,0,0,0]})");
    // The zeros in the request mark empty places and are dropped from the stored squad.
    EXPECT_EQ(Pushed(reply, GameEvent::roleChange)["squad"].dump(), "[37]");
    PassTime(kHour);
    Do("/Role/changeSquad", R"({"heroes":[37,38]})");
    PassTime(3 * kDay);
    Do("/Role/getHandUp", R"({"ad":false})");
    // The first hour had no squad and adds nothing. Hero 37 alone then earns 10 a minute for an
    // hour, 600, banked by the change of squad. The pair earns 16 a minute, but three days count
    // as 23 hours: 22,080, for 22,680 in all.
    EXPECT_EQ(Held(Res::kGold), 10 * 60 + 16 * 23 * 60);
    EXPECT_EQ(Status("/Role/getHandUp", R"({"ad":false})"), 5025);
}

TEST_F(EconomyTest, ARecalledSquadIsPaidOffAndEarnsNoMore) {
    SetHeroes({{202, 1}});
    Do("/Role/changeSquad2", R"({"heroes":[1]})");
    PassTime(10 * kMinute);
    Do("/Role/changeSquad2", R"({"heroes":[0,0,0,0,0]})");
    // Ten minutes of hero 1 are paid by the recall itself, with no claim made.
    EXPECT_EQ(Held(Res::kDiamond), 20);
    PassTime(kHour);
    // With a coupon in hand, the quick claim cannot fail for want of one, so 5024 must come from
    // the empty squad.
    SetItem(Res::kCoupon, 1);
    ExpectRefused({{"/Role/getHandUp2", R"({"ad":false})", 5024}, {"/Role/getQuickHandUp2", "", 5024}});
}

TEST_F(EconomyTest, QuickClaimsCostACouponAndComeBackEachDay) {
    Do("/Role/changeSquad", R"({"heroes":[37]})");
    PassTime(kHour);
    ExpectRefused({{"/Role/getQuickHandUp", "", 4000}, {"/Role/getHandUp", R"({"ad":true})", 4000}});
    SetItem(Res::kCoupon, 4);
    for (int claim = 0; claim < 3; ++claim) Do("/Role/getQuickHandUp");
    // One coupon is left here, so it is the daily limit of three that refuses the fourth claim.
    EXPECT_EQ(Status("/Role/getQuickHandUp"), 5026);
    PassTime(kDay);
    Do("/Role/getQuickHandUp");
    // Each quick claim pays 600, an hour of hero 37 at 10 a minute. Ordinary income from the
    // elapsed time is not in the sum because it is never claimed.
    EXPECT_EQ(Held(Res::kGold), 4 * 600);
    EXPECT_EQ(Held(Res::kCoupon), 0);
}

TEST_F(EconomyTest, AHeroIsInOnePlaceAtATime) {
    Do("/Role/changeSquad", R"({"heroes":[37]})");
    Do("/Role/fubenSend", R"({"sysId":1,"heroes":[38,1]})");
    // Heroes 38 and 1 are away (5017), 37 is in the squad (5023), and 39 is free, so the cases
    // with 39 fail for the duplicate or the expedition id instead. Hero 6 is owned but does not
    // fit the first squad, which gives 400, while hero 2 is not owned, which gives 5004.
    ExpectRefused({
        {"/Role/changeSquad", R"({"heroes":[38]})", 5017},
        {"/Role/changeSquad", R"({"heroes":[6]})", 400},
        {"/Role/changeSquad", R"({"heroes":[39,39]})", 5034},
        {"/Role/changeSquad2", R"({"heroes":[2]})", 5004},
        {"/Role/fubenSend", R"({"sysId":2,"heroes":[37]})", 5023},
        {"/Role/fubenSend", R"({"sysId":2,"heroes":[1]})", 5017},
        {"/Role/fubenSend", R"({"sysId":1,"heroes":[39]})", 5018},
        {"/Role/fubenSend", R"({"sysId":9,"heroes":[39]})", 5016},
        {"/Role/fubenSend", R"({"sysId":2,"heroes":[0]})", 400},
    });
}

TEST_F(EconomyTest, AnExpeditionTakesOnlyTheCardsItNeedsAndPaysOnce) {
    Do("/Role/fubenSend", R"({"sysId":2,"heroes":[38,1]})");
    ExpectRefused({
        {"/Role/getFuben", R"({"sysId":2,"ad":false})", 5022},
        {"/Role/speedUpAll", R"({"sysId":2,"itemId":12})", 4000},
        {"/Role/speedUp", R"({"sysId":2,"itemId":1})", 5019},
        {"/Role/speedUp", R"({"sysId":1,"itemId":12})", 5020},
    });
    // These cards shorten the expedition without ending it, since the 60 cards below still find
    // time to remove.
    SetItem(Res::kSpeed15, 2);
    Do("/Role/speedUpAll", R"({"sysId":2,"itemId":11})");
    SetItem(Res::kSpeed60, 9);
    Do("/Role/speedUpAll", R"({"sysId":2,"itemId":13})");
    // Two of nine cards were enough to finish, and the other seven stay with the player.
    EXPECT_EQ(Held(Res::kSpeed60), 7);
    ExpectRefused(
        {{"/Role/speedUp", R"({"sysId":2,"itemId":13})", 5021}, {"/Role/getFuben", R"({"sysId":2,"ad":true})", 4000}});
    // Claiming still works after the refused advert claim above, so a 4000 does not use up the
    // reward.
    Do("/Role/getFuben", R"({"sysId":2,"ad":false})");
    EXPECT_EQ(Held(Res::kGold), 696);
    EXPECT_EQ(Held(Res::kDiamond), 110);
    EXPECT_EQ(Status("/Role/getFuben", R"({"sysId":2,"ad":false})"), 5020);
}

TEST_F(EconomyTest, TheLuckyStarHoldsUntilMonday) {
    const std::vector<int> offered = State().main.luckyStars;
    ASSERT_EQ(offered.size(), 5U);
    EXPECT_LE(std::ranges::min(offered), 36) << "Every deal holds a 天罡.";
    EXPECT_EQ(Status("/Role/selectLuckyStar", R"({"sysId":201})"), 5004);
    const std::string choice = JsonValue{{"sysId", offered[1]}}.dump();
    Do("/Role/selectLuckyStar", choice);
    ExpectRefused({{"/Role/selectLuckyStar", choice.c_str(), 5012}, {"/Role/freshLuckyStar", "", 5012}});

    // Stops one tick before the week changes, where the Monday call is accepted but must leave the
    // choice alone; the next tick clears it to 0.
    PassTime(4 * kDay + 18 * kHour - 1);
    Do("/Role/freshLuckyStarMonday");
    EXPECT_EQ(State().main.luckyStar, offered[1]);
    PassTime(1);
    EXPECT_EQ(Pushed(Post("/Role/freshLuckyStarMonday"), GameEvent::roleChange)["luckyStar"], 0);
    for (int deal = 0; deal < 3; ++deal) Do("/Role/freshLuckyStar");
    EXPECT_EQ(Status("/Role/freshLuckyStar"), 5040);
}

TEST_F(EconomyTest, TheWheelPaysThePrizeThatItNamesAtThePublishedOdds) {
    constexpr int kSpins = 400;
    // The lambda needs no capture because kSpins is a constexpr constant.
    Edit([](GameCall& call) { call.role.tableNum = kSpins; });
    const RoleState before = State();
    ASSERT_EQ(before.main.tableRewards.size(), 10U);
    std::map<int, int> won, grades;
    for (int spin = 0; spin < kSpins; ++spin) {
        const std::size_t place = Pushed(Post("/Role/getTableReward"), GameEvent::tableResult)["result"];
        // The reply names a place on the wheel, not a prize, so it is looked up in the snapshot
        // taken before the first spin. The test therefore also relies on the wheel keeping its
        // layout throughout.
        const SysTable& prize = *SysTableController::GetBySysId(before.main.tableRewards.at(place));
        won[prize.rewards[0]] += prize.rewards[1];
        ++grades[prize.type];
    }
    for (const auto& [resource, amount] : won) EXPECT_EQ(Held(resource) - before.GetItemNum(resource), amount);
    // Out of 400 spins, 240 is 60 % and 120 is 30 %. One standard deviation is about 9.8 and 9.2,
    // so a margin of 45 lies well beyond chance.
    EXPECT_NEAR(grades[4], 240, 45);
    EXPECT_NEAR(grades[3], 120, 45);
    EXPECT_LT(grades[1], 25);
    EXPECT_EQ(Status("/Role/getTableReward"), 5010);
}

TEST_F(EconomyTest, AdvertMilestonesEarnSpinsThatANewDayKeeps) {
    std::vector<int> spins;
    for (int advert = 0; advert < 6; ++advert) {
        // Runs the advert hooks directly, without a request.
        Edit([](GameCall& call) { call.RunAll(call.routes.onAdvertWatched); });
        spins.push_back(State().main.tableNum);
    }
    // The third and fifth adverts each add a spin, while the second, fourth and sixth add none.
    EXPECT_THAT(spins, ElementsAre(3, 3, 4, 4, 5, 5));
    PassTime(kDay);
    EXPECT_EQ(State().main.tableAdNum, 0);
    EXPECT_EQ(State().main.tableNum, 5);
}

TEST_F(EconomyTest, TheShopAndThePacksGiveNothingForNothing) {
    SetItem(21, 2);
    SetItem(31, 1);
    ExpectRefused({
        {"/Role/buyGoods", R"({"id":1,"num":2})", 4000},
        {"/Role/buyGoods", R"({"id":3,"num":1})", 4000},
        {"/Role/buyGoods", R"({"id":3,"num":-1})", 400},
        {"/Role/buyGoods", R"({"id":99,"num":1})", 400},
        {"/Role/openHeroGift", R"({"sysId":21,"num":3,"heroSysId":1})", 4000},
        {"/Role/openHeroGift", R"({"sysId":21,"num":0,"heroSysId":1})", 400},
        {"/Role/openHeroGift", R"({"sysId":21,"num":1,"heroSysId":37})", 400},
        {"/Role/openHeroGift", R"({"sysId":31,"num":1,"heroSysId":999})", 400},
        {"/Role/openTableGift", R"({"sysId":31,"num":1,"tableSysId":14})", 400},
        {"/Role/openTableGift", R"({"sysId":31,"num":1,"tableSysId":4})", 400},
        {"/Role/openTableGift", R"({"sysId":21,"num":1,"tableSysId":0})", 400},
    });
    SetItem(21, 2'000'000'000);
    Do("/Role/openHeroGift", R"({"sysId":21,"num":2000000000,"heroSysId":1})");
    // The largest 32-bit signed value: two billion packs owe more souls than an int can hold, and
    // the balance stops at the top instead of wrapping round.
    EXPECT_EQ(Held(Res::SoulOf(1)), 2'147'483'647);
}

}  // namespace

}  // namespace tavrelle::server
