/*
 * Drives the game's own screens through the test driver to check how heroes are sent out for
 * income: two standing squads, timed dungeon expeditions, and sweeps that spend speed-up cards on
 * run after run. Each test starts from the same ten heroes, and the fixture's helpers put lineups
 * together by tapping places in the picker. Time moves through PassTime, Wait and WaitFor, and
 * results are read back as texts, controller pages, tips, sounds and requests. The order of the
 * Take calls matters, since the expectations count only what has come since the last one.
 */
#include <initializer_list>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/application/Slots.h"
#include "core/data/Milliseconds.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Preferences.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class DispatchTest : public GameTest {
protected:
    DispatchTest() {
        // Ten heroes are just enough for two parties of five. Their star counts differ so that the
        // picker's sort orders can be told apart.
        Play();
        SetHeroes({{1, 1}, {6, 8}, {13, 2}, {37, 1}, {38, 9}, {39, 1}, {40, 1}, {41, 3}, {42, 1}, {201, 1}});
    }

    /// Taps those places of the picker's list.
    void Pick(std::initializer_list<int> places) {
        for (const int place : places) Tap(fmt::format("Send/list/{}", place));
    }

    /// The names on a list of cards; empty for a slot without one.
    Texts Names(const std::string& list, int count = 5) const {
        Texts names;
        for (int place = 0; place < count; ++place) {
            const std::string path = fmt::format("{}/{}/heroName", list, place);
            // Text is asked only for a name that is on screen. A gap keeps its place as an empty
            // string, so lists compare slot by slot.
            names.push_back(Sees(path) ? Text(path) : "");
        }
        return names;
    }

    // Puts 朱武, 黄信 and 孙立 in the first squad and two heroes in the second, then leaves the squads'
    // screen open with two tips still to be taken. The second picker is opened through an empty
    // slot instead of a button, so both ways in are used.
    void FillSquads() {
        Tap("Menu/mercBtn");
        Tap("sendBtn");
        Pick({0, 1, 2});
        Tap("Send/sendBtn");
        Tap("selectedList2/4");
        Pick({0, 1});
        Tap("Send/sendBtn");
    }

    /// From the dungeon list: three 天罡 and two 地煞.
    void Dispatch(int card) {
        Tap(fmt::format("list/{}/sendBtn", card));
        // Busy heroes are listed last, so the same five places hold free heroes on a second call
        // too, as long as five are left.
        Pick({0, 1, 2, 3, 4});
        Tap("Send/sendBtn");
        // Drops the tip of the dispatch itself, so that a test's own expectations start from
        // nothing.
        TakeTips();
    }

    /// 黄泥冈 takes four 30-minute cards a run.
    void OpenSweep(int cards) {
        // The cards bound the sweep: the number of runs is the cards divided by four, rounded
        // down, so 19 cards allow 4 runs.
        SetItem(Res::kSpeed30, cards);
        Tap("Menu/fubenBtn");
        Tap("list/1/saoBtn");
        Tap("speedUp30Btn");
        Pick({0, 1, 2, 3, 4});
        Tap("Send/sendBtn");
    }
};

TEST_F(DispatchTest, BothSquadsPayHoursLaterWhatTheyShow) {
    Tap("Menu/mercBtn");
    Look("squads-empty");
    Tap("Merc/backBtn");
    FillSquads();
    EXPECT_THAT(TakeTips(), ElementsAre("已派遣", "已派遣"));
    EXPECT_THAT(Names("selectedList"), ElementsAre("朱武", "黄信", "孙立", "", ""));
    EXPECT_EQ(Text("everyGold2"), "4.1钻石");
    Tap("getBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("暂无收益请稍后再试"));

    PassTime(13 * kHour);
    Look("squads", 2);
    EXPECT_EQ(Text("getedGold"), "21060金币");
    EXPECT_EQ(Text("getedGold2"), "2952钻石");
    EXPECT_EQ(Text("time2"), "12:00:00");
    EXPECT_TRUE(Sees("limit2") && !Sees("limit"));
    Tap("getBtn");
    // The coupon pays for the double claim in place of an advert, and 2952 becomes 5904.
    SetItem(Res::kCoupon, 1);
    Tap("get2Btn2");
    Wait(1);
    EXPECT_THAT(TakeTips(), ElementsAre("金币+21060", "钻石+5904"));
    EXPECT_THAT(TakeSounds(), ElementsAre("领取", "领取"));
    EXPECT_EQ(Text("getedGold"), "0金币");
    EXPECT_FALSE(Sees("get2Btn2"));
}

TEST_F(DispatchTest, TheReminderDecidesWhenASquadIsDue) {
    FillSquads();
    // Half an hour is enough for the first squad's default reminder but not for the second's,
    // hence the missing get2Btn2.
    PassTime(30 * kMinute);
    Wait(1);
    EXPECT_TRUE(Sees("get2Btn") && Sees("getBtn/redPoint") && !Sees("get2Btn2"));
    Tap("noticeBtn");
    EXPECT_EQ(Text("noticeBtn"), "提醒方式:挂满24小时");
    EXPECT_FALSE(Sees("get2Btn") || Sees("getBtn/redPoint"));
    // With the half hour before it this makes 24.5 hours, yet the clock must stop at 24:00:00.
    PassTime(kDay);
    Wait(1);
    EXPECT_EQ(Text("time"), "24:00:00");
    EXPECT_TRUE(Sees("get2Btn"));

    Tap("noticeBtn2");
    Tap("Merc/backBtn");
    // The reminders have to outlive the session, so both are read again after a new login.
    LogOutAndBackIn();
    Tap("Menu/mercBtn");
    EXPECT_EQ(Text("noticeBtn"), "提醒方式:挂满24小时");
    EXPECT_EQ(Text("noticeBtn2"), "提醒方式:挂满12小时");
}

TEST_F(DispatchTest, QuickClaimsRunOutAndASquadCanBeRecalled) {
    FillSquads();
    SetItem(Res::kCoupon, 5);
    TakeTips();
    // The coupons would cover five claims. The third is refused because this squad has two quick
    // claims, and each of those pays 1230 diamonds, which is 300 minutes at 4.1.
    for (int claim = 0; claim < 3; ++claim) {
        Tap("quickBtn2");
        Wait(0.5F);
    }
    EXPECT_THAT(TakeTips(), ElementsAre("钻石+1230", "钻石+1230", "快速挂机次数已用完"));
    EXPECT_EQ(Text("quickBtn2"), "快速挂机(0/2)");

    // Tapping the chosen heroes takes them out again. Sending the emptied lineup recalls the squad
    // instead of being refused, as it is for a dungeon.
    Tap("sendBtn2");
    Tap("Send/selectedList/0");
    Tap("Send/selectedList/1");
    Tap("Send/sendBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("已召回"));
    EXPECT_EQ(Page("tianCom", "viewCtr2"), 0);

    // Six heroes are one more than the squad has slots for, and the sixth must not get a card.
    Edit([](server::GameCall& call) { call.role.squad = {37, 38, 39, 40, 41, 42}; });
    EXPECT_TRUE(Sees("selectedList/4/heroName") && !Sees("selectedList/5"));
}

TEST_F(DispatchTest, ThePickerFillsTheFirstGapAndSortsBusyHeroesLast) {
    // Hero 1, 宋江, is made busy in a squad, which moves him from the first place to place 9, the
    // last of the ten.
    Edit([](server::GameCall& call) { call.role.squad2 = {1}; });
    Tap("Menu/fubenBtn");
    Tap("list/0/sendBtn");
    Tap("Send/sendBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]请先增加派遣英雄[/color]"));
    // Place 9 is the busy hero and place 5 comes when the lineup is already full, so only places 0
    // to 4 get in. Removing the second of them leaves a gap in the middle, and 晁盖 from place 8
    // must land there, not at the end.
    Pick({9, 0, 1, 2, 3, 4, 5});
    Tap("selectedList/1");
    Look("picker", 2);
    EXPECT_EQ(Text("rewardText"), "固定收益:1620金币 186钻石");
    EXPECT_EQ(Page("Send/list/0/heroCom", "viewUpCtr"), 1);
    EXPECT_EQ(Page("Send/list/1", "viewCtr"), 0);
    Pick({8});
    EXPECT_THAT(Names("selectedList"), ElementsAre("林冲", "晁盖", "朱武", "黄信", "孙立"));

    const std::pair<const char*, Texts> orders[]{{"按收益排序", {"黄信", "林冲", "郝思文"}},
                                                 {"按天罡排序", {"林冲", "鲁智深", "晁盖"}},
                                                 {"按地煞排序", {"黄信", "郝思文", "朱武"}},
                                                 {"按序号排序", {"林冲", "鲁智深", "朱武"}}};
    // Each tap moves on to the next order, and the fourth returns to the one by number that the
    // picker opened with. The busy hero stays last in all of them.
    for (const auto& [title, first] : orders) {
        Tap("sortBtn");
        EXPECT_EQ(Text("sortBtn"), title);
        EXPECT_EQ(Names("Send/list", 3), first);
        EXPECT_EQ(Text("Send/list/9/heroName"), "宋江");
    }
}

TEST_F(DispatchTest, ASavedLineupComesBackWithoutWhatIsBusyOrDamaged) {
    // Lineups are kept under the dungeon's number, so list/1 reads key 2 and list/2 reads key 3.
    // The first value is broken JSON and must count as no lineup.
    Preferences::SetString(Model().PlayerKey("保存阵容:2"), "[37,");
    Preferences::SetString(Model().PlayerKey("保存阵容:3"), "[1,0,99,38,0]");
    Tap("Menu/fubenBtn");
    Tap("list/1/sendBtn");
    EXPECT_THAT(Names("selectedList"), testing::Each(""));
    Pick({0});
    Tap("Send/sendBtn");
    EXPECT_EQ(Text("按钮_提示按钮框"), "人数不足\n收益较低\n确定派遣?");
    ConfirmBubble();
    // The lineup is saved on dispatch, with zeros for the free slots.
    EXPECT_EQ(Preferences::GetString(Model().PlayerKey("保存阵容:2")), "[1,0,0,0,0]");
    Tap("list/2/sendBtn");
    // Of [1,0,99,38,0], hero 1 has just left for the other dungeon and 99 is not owned. That
    // leaves 38, 黄信, who moves up to the first slot.
    EXPECT_THAT(Names("selectedList"), ElementsAre("黄信", "", "", "", ""));
}

TEST_F(DispatchTest, AnExpeditionCountsDownAndPaysWhatItShows) {
    Tap("Menu/fubenBtn");
    EXPECT_EQ(Text("list/4/passTime"), "需要8小时通关");
    Dispatch(0);
    Dispatch(2);
    // The first dungeon takes an hour. Stopping ten seconds short shows the countdown still
    // running before WaitFor sees it end.
    PassTime(kHour - 10 * kSecond);
    Wait(1);
    EXPECT_THAT(Text("list/0/time"), testing::StartsWith("00:00:0"));
    WaitFor("list/0/getBtn");
    Look("dungeons");
    EXPECT_EQ(Text("list/0/reward"), "获得奖励:1680金币 246钻石");
    Tap("list/0/lookBtn");
    Look("dungeon-lineup");
    EXPECT_THAT(Names("lookList"), ElementsAre("宋江", "林冲", "鲁智深", "朱武", "黄信"));
    Tap("closeBtn");

    SetItem(Res::kCoupon, 1);
    Tap("list/0/get2Btn");
    Wait(1);
    EXPECT_THAT(TakeTips(), ElementsAre("金币+3360", "钻石+492"));
    EXPECT_EQ(Page("list/0", "viewCtr"), 0);
    // Claiming the first expedition must leave the other one running.
    EXPECT_EQ(Page("list/2", "viewCtr"), 1);
}

TEST_F(DispatchTest, SpeedUpCardsShortenARunAndEndIt) {
    SetItem(Res::kSpeed15, 120);
    Tap("Menu/fubenBtn");
    Dispatch(0);
    Tap("speedUpBtn");
    Look("dungeon-speed-up", 2);
    Tap("speedUp60Btn");
    // An hour's run takes four 15-minute cards. One is used here, and using all then takes only
    // the three that the remaining 45 minutes need: 120 - 1 - 3 = 116.
    Tap("speedUp15Btn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]加速卡不足[/color]", "加速成功!"));
    EXPECT_EQ(Text("speedUp15Btn"), "15分钟x119");
    Tap("speedUp15AllBtn");
    EXPECT_FALSE(Sees("SpeedUpConfirm"));
    EXPECT_EQ(Held(Res::kSpeed15), 116);
    EXPECT_THAT(TakeTips(), IsEmpty());
    Tap("list/0/getBtn");
    EXPECT_THAT(TakeSounds(), ElementsAre("领取"));

    Tap("list/4/saoBtn");
    Look("sweep-cards", 2.5F);
    Tap("speedUp30Btn");
    EXPECT_THAT(TakeTips(), Contains("30分钟加速卡不足"));
}

TEST_F(DispatchTest, ASweepRunsToItsCountOrUntilStopped) {
    // 39 cards make nine runs with three cards over. Five runs leave 19, and one run before the
    // stop leaves 15.
    OpenSweep(4 * 9 + 3);
    Look("sweep");
    Tap("auto5Btn");
    EXPECT_FALSE(Sees("FuBenAuto/backBtn") || Sees("useAdFreeBtn"));
    Look("sweep-running", 0.2F);
    WaitFor("auto5Btn");
    EXPECT_EQ(Text("times"), "扫荡次数:5/5");
    EXPECT_EQ(Text("resultCom/num"), "x19");

    Tap("auto20Btn");
    Tap("stopBtn");
    WaitFor("auto5Btn");
    EXPECT_EQ(Text("times"), "扫荡次数:1/4");

    // The 15 cards would do for three runs, but each run of this kind also takes a coupon, so the
    // two coupons set the count.
    SetItem(Res::kCoupon, 2);
    Tap("useAdFreeBtn");
    TakeRequests();
    Tap("autoAllBtn");
    WaitFor("auto5Btn");
    EXPECT_EQ(Text("times"), "扫荡次数:2/2");
    EXPECT_THAT(TakeRequests(), Contains(R"(/Role/getFuben {"sysId":2,"ad":true})").Times(2));
    Tap("autoAllBtn");
    EXPECT_THAT(TakeTips(), Contains("[color=#FF0000]加速卡或广告券不足[/color]"));
}

TEST_F(DispatchTest, AFailedCallEndsTheSweep) {
    OpenSweep(8);
    // The expedition goes out before the cards are used, so after this failure the hero party is
    // still away and the dungeon shows as running.
    FakeReply("/Role/speedUpAll", R"({"code":5019,"message":"不行"})");
    Tap("autoAllBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]不行[/color]", "[color=#FF0000]扫荡异常，请重试[/color]"));
    EXPECT_FALSE(Sees("FuBenAuto"));
    EXPECT_EQ(Page("list/1", "viewCtr"), 1);
}

// Without a coupon the quick claim goes through an advert. It pays two hours of the first squad:
// 120 minutes at 27 gold are 3240.
TEST_F(DispatchTest, AWatchedAdvertPaysForAQuickClaim) {
    FillSquads();
    Tap("quickBtn");
    Look("squads-advert", 2);
    WatchAdvert();
    Wait(1);
    EXPECT_THAT(TakeTips(), Contains("金币+3240"));
    EXPECT_EQ(Text("quickBtn"), "快速挂机(2/3)");
    EXPECT_EQ(Held(Res::kCoupon), 0);
    EXPECT_EQ(Model().main.tableAdNum, 1);
}

TEST_F(DispatchTest, ACompensationPaysForADoubleClaim) {
    Tap("Menu/fubenBtn");
    Dispatch(0);
    PassTime(kHour);
    WaitFor("get2Btn");
    Tap("get2Btn");
    WatchAdvert(false);
    Tap("MakeUp/select1Btn");
    WaitFor("makeUpBtn", 15);
    Tap("makeUpBtn");
    Tap("MakeUp/exitBtn");
    Tap("get2Btn");
    // The 12000 gold of a new player plus the doubled reward, 2 x 1680 = 3360.
    EXPECT_EQ(Text("Main/goldBtn"), "15360");
}

TEST_F(DispatchTest, ALogoutEndsASweepBetweenItsCalls) {
    OpenSweep(8);
    TakeRequests();
    TakeTips();
    // The click is fired directly and the logout follows at once, while the sweep has only its
    // first call out. The later calls of the run must then never be made, and no error may be
    // shown.
    driver->Get("autoAllBtn").onClick();
    Call(Slots::Get().logout);
    Wait(1);
    EXPECT_THAT(TakeRequests("/Role/"), ElementsAre(testing::StartsWith("/Role/fubenSend")));
    EXPECT_THAT(TakeTips(), IsEmpty());
}

}  // namespace

}  // namespace tavrelle
