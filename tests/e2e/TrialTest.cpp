/*
 * Checks the daily trial: fighting, resetting by an advert, claiming, and the record of the blows.
 * One test plays against the server's own results and edits the score to reach a reward; the other
 * feeds in fixed records, so that each number on the screen can be foretold.
 */
#include <string>

#include <gmock/gmock.h>

#include "core/data/Milliseconds.h"
#include "platform/engine/run/Wait.h"
#include "support/BattleTest.h"
#include "support/Fixtures.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;

using TrialTest = BattleTest;

TEST_F(TrialTest, ATrialIsFoughtResetAndClaimedForTheDay) {
    Own(kTigers, 3);
    Tap("Menu/testBtn");
    Look("trial-new");
    Tap("getBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("暂无奖励可领取"));

    Tap("Test/fightBtn");
    WaitFor("FightTest/backBtn");
    EXPECT_EQ(Text("testPro"), "试炼进度：5/5");
    EXPECT_EQ(Text("FightTest/score"), std::to_string(Model().main.testScore));
    Tap("FightTest/backBtn");
    EXPECT_EQ(Text("resetBtn"), "重置(2)");
    Tap("resetBtn");
    EXPECT_EQ(Text(ComName::ADConfirm), "观看广告\n重置挑战?");
    WatchAdvert();
    EXPECT_TRUE(Sees("Test/fightBtn"));

    // The score is set on the server, so the claim pays a hero whatever the fight above gave.
    Edit([](server::GameCall& call) { call.role.testScore = 1000; });
    Tap("getBtn");
    EXPECT_EQ(Text("NewHero/name"), "晁盖");
    Wait(2);
    Tap("NewHero/backBtn");
    Look("trial-closed", 2);
    EXPECT_THAT(TakeSounds(), Contains("领取"));
    EXPECT_FALSE(Sees("Test/fightBtn") || Sees("resetBtn") || Sees("getDesc"));

    PassTime(kDay);
    Wait(11);
    // Joined into one check: a score of 0, then the name of the new day's boss.
    EXPECT_EQ(Text("Test/score") + Text("bossCom/heroName"), "0李师师");
    EXPECT_TRUE(Sees("Test/fightBtn"));
}

TEST_F(TrialTest, ASkipPlaysOnlyTheLastBlowAndTheRecordTellsThemAll) {
    SetHeroes({{1, 9}, {2, 22}, {3, 1}, {4, 15}});
    // The blows add up to 22 + 18 + 1 + 15 = 56, the score of this fight, while `testScore` is the
    // total of 1056.
    FakeRecords("/Role/challengeTest", R"({"change":1101,"data":{"testScore":1056,"testNum":0}},{"change":2016,"data":[
        {"i":2,"s":22,"d":22,"p":2},{"i":1,"s":9,"d":18,"p":2},{"i":3,"s":1,"d":1,"p":3},{"i":4,"s":15,"d":15,"p":1}]})");
    Tap("Menu/testBtn");
    Tap("Test/fightBtn");
    Look("trial-strike", 0.75F);
    EXPECT_EQ(Text("newScore2") + ColorOf("newScore2"), "+18FE7E4FFF");
    Skip("FightTest");
    // One sound for the blow already seen and one for the last: the two between them are skipped.
    EXPECT_EQ(TakeSounds().size(), 2U);
    EXPECT_EQ(Text("FightTest/score"), "56");

    Tap("FightTest/backBtn");
    Look("trial-record");
    EXPECT_EQ(Text("Test/list/0"), "(9★)宋江(石)挑战(28★)晁盖(刀)，暴击获得18★");
    EXPECT_EQ(Text("Test/list/1"), "(22★)卢俊义(刀)挑战(28★)晁盖(刀)，获得22★");
    EXPECT_EQ(Text("scoreDesc"), "此次挑战获得56★");
    // The gold follows the total and not this fight: 1056 * 30 = 31680.
    EXPECT_EQ(Text("getDesc"), "可领取31680金币\n晁盖灵魂石x11\n晁盖灵魂石整卡");
}

}  // namespace

}  // namespace tavrelle
