/*
 * Drives the lucky wheel page through a running client and checks it by what a player sees: lit
 * cell, tips, sounds, records and gold. The fixture logs in, fixes the ten prizes and opens the
 * page, then a test may call Rig to decide the next reply before it taps the draw button. Tips and
 * sounds are taken as well as read, so a later check sees only what came after the previous one.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "game/RoleController.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "home/shop/wheel/WheelRing.h"
#include "platform/engine/run/Wait.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WheelTest : public GameTest {
protected:
    WheelTest() {
        Play();
        // The prizes are set before the page is opened, so the page shows this list. There are ten
        // of them, which makes 0 to 9 the results that the wheel can show.
        Edit([](server::GameCall& call) { call.role.tableRewards = {2, 15, 10, 7, 17, 13, 16, 6, 11, 19}; });
        Tap("Menu/tableBtn");
    }

    /// The next draws land on that prize and pay 1000 gold.
    void Rig(const std::string& result) {
        // The number sent is the new total and not the gain: with 12000 held it is 13000, and the
        // client announces the difference of 1000. The total is worked out at the time of the
        // call, so Rig has to be called again once gold has been won. The result goes in unquoted,
        // so "null" becomes a JSON null.
        FakeReply("/Role/getTableReward", R"({"code":200,"data":[{"change":1102,"data":[{"sysId":1,"num":)" +
                                              std::to_string(Held(Res::kGold) + 1000) +
                                              R"(}]},{"change":2019,"data":{"result":)" + result + "}}]}");
    }

    int Lit() const { return dynamic_cast<List&>(driver->Get("Table/list")).SelectedIndex(); }
};

TEST(WheelRingTest, APathMakesFiveLapsAndGoesOnToThePrize) {
    // A lap has ten cells, so five laps are 50 steps. Going from 0 to 1 adds one step and one
    // entry, 52 in all; ending where it began counts as ten further steps and not as none, 61 in
    // all. A start of -1 is one entry shorter than a start of 0.
    EXPECT_EQ(WheelRing::Path(0, 0).size(), 61U);
    EXPECT_EQ(WheelRing::Path(0, 1).size(), 52U);
    EXPECT_EQ(WheelRing::Path(-1, 1).size(), 51U);
    // Prize numbers and the values on which a path ends are numbered differently, so CellOf has to
    // stand between them.
    for (const auto& [prize, position] : {std::pair{4, 9}, {5, 4}, {9, 5}})
        EXPECT_EQ(WheelRing::Path(0, WheelRing::CellOf(prize)).back(), position);
}

TEST_F(WheelTest, ThePrizeIsAnnouncedOnlyWhenTheWheelStops) {
    Look("wheel");
    Rig("1");
    Tap("drawBtn");
    // The reply has come by now but the wheel still turns, so the gold shown must still be the old
    // 12000.
    Wait(1);
    for (const char* button : {"Table/backBtn", "poolBtn", "freshBtn", "drawBtn"}) Tap(button);
    EXPECT_THAT(TakeTips(), testing::AllOf(testing::SizeIs(4), testing::Each("正在抽奖中")));
    EXPECT_EQ(Text("Main/goldBtn"), "12000");
    EXPECT_FALSE(Sees("recordList/0"));

    WaitFor("recordList/0");
    Look("wheel-won", 0.2F);
    Wait(3);
    EXPECT_EQ(Lit(), 1);
    EXPECT_THAT(TakeTips(), ElementsAre("金币+1000"));
    EXPECT_EQ(Text("Main/goldBtn"), "13000");
    EXPECT_EQ(Text("recordList/0/desc"), "金币x1000");
}

TEST_F(WheelTest, SkippingInMidSpinCompletesItOnce) {
    Rig("5");
    Tap("drawBtn");
    Wait(0.5F);
    Tap("skipBtn");
    Wait(0.3F);
    EXPECT_EQ(Lit(), 7);
    EXPECT_EQ(Text("recordList/0/desc"), "免广告券x1");
    // Longer than the rest of the spin that was skipped, so that a second completion would show up
    // as another tip or sound.
    Wait(7);
    EXPECT_THAT(TakeTips(), ElementsAre("金币+1000"));
    EXPECT_THAT(TakeSounds(), testing::Contains("领取").Times(1));
}

TEST_F(WheelTest, AResultOutsideTheWheelIsOnlyAnnounced) {
    for (const char* result : {"10", "-1", "null"}) {
        // Rigged anew in each pass, because the gold held has grown by 1000 and the old total
        // would bring no gain to announce.
        Rig(result);
        Tap("drawBtn");
        Wait(0.1F);
        EXPECT_THAT(TakeTips(), ElementsAre("金币+1000")) << result;
    }
    EXPECT_THAT(TakeSounds(), IsEmpty());
    EXPECT_THAT(Model().tableResults, IsEmpty());
}

TEST_F(WheelTest, SpinsAndRefreshesRunOutAndTenPullsEarnMore) {
    // With skipping on, a draw ends at once and the next tap is not refused as coming in mid-spin.
    // Of the three taps two leave records 0 and 1, and the third finds no spins left.
    Tap("skipBtn");
    for (int spin = 0; spin < 3; ++spin) Tap("drawBtn");
    EXPECT_THAT(TakeTips(), testing::Contains("抽奖次数已用完"));
    EXPECT_EQ(Text("drawBtn"), "抽奖(0)");
    EXPECT_TRUE(Sees("recordList/1"));
    for (int refresh = 0; refresh < 3; ++refresh) {
        Tap("freshBtn");
        ConfirmBubble();
    }
    EXPECT_EQ(Lit(), 0);
    Tap("freshBtn");
    EXPECT_THAT(TakeTips(), testing::Contains("刷新次数已用完"));

    for (int pull = 0; pull < 3; ++pull) {
        RoleController::LuckyDraw(DrawPool::kTenGold, true);
        driver->Settle();
    }
    EXPECT_EQ(Text("drawBtn"), "抽奖(2)");
    // The colours in the markup tell which steps are reached: three pulls meet 1 and 3 but not 6,
    // which is where the two new spins come from.
    EXPECT_EQ(dynamic_cast<TextField&>(driver->Get("drawTaskText")).Text(),
              "[color=#00FF00]1[/color]/[color=#00FF00]3[/color]/6/10");
    Tap("helpBtn");
    Look("wheel-help", 2);
    Tap("poolBtn");
    Look("wheel-pool");
    EXPECT_EQ(Text("TablePool/list/18/num"), "x10");
}

}  // namespace

}  // namespace tavrelle
