/*
 * Chooses a boss, fills teams of five and follows the fight from the request to the end of its
 * playback. The fixture opens the boss screen before each case, and FaceAStrongBoss goes on to a
 * chosen boss with one full team. Two cases fight on the local server; the other two replace its
 * records, so that each blow is known beforehand.
 */
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Wait.h"
#include "platform/widgets/tree/Widget.h"
#include "support/BattleTest.h"
#include "support/Fixtures.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BossTest : public BattleTest {
protected:
    BossTest() {
        Own(kTigers);
        Own({1, 2, 3, 4, 9, 37, 38, 39, 40, 42});
        Tap("Menu/bossBtn");
    }

    /// A boss that outlasts the day, against whom 宋江 and four others stand ready in the first team.
    void FaceAStrongBoss() {
        // At level 30 this boss has 64200 points, more than three teams of five take from it.
        Edit([](server::GameCall& call) { call.role.bsLvs.at(0) = 30; });
        Tap("bossList/0");
        Tap("selectBtn");
        Tap("teamList/0/lookList/0");
        SendFive();
    }

    void Confirm(std::string_view button) {
        Tap(button);
        ConfirmBubble();
    }
};

// Each hp is what the team before left: 920 - (150 + 50 + 50 + 50 + 20) = 600, then 600 - 100 =
// 500, and 200 + 300 bring it to 0. The third team has three heroes but two blows, as the boss
// falls on the second. The leading record is the reward.
constexpr const char* kThreeTeams = R"({"change":1102,"data":[{"sysId":4,"num":2}]},{"change":2015,"data":[
    {"id":13,"bossP":2,"hp":920,"level":2,"heroes":[{"i":1,"s":1},{"i":2,"s":1},{"i":3,"s":1},{"i":4,"s":1},{"i":9,"s":1}],"bossHp":[150,50,50,50,20]},
    {"id":13,"bossP":1,"hp":600,"level":2,"heroes":[{"i":5,"s":1}],"bossHp":[100]},
    {"id":13,"res":1,"bossP":3,"hp":500,"level":2,"heroes":[{"i":37,"s":1},{"i":38,"s":1},{"i":39,"s":1}],"bossHp":[200,300]}]})";

TEST_F(BossTest, ABossIsChosenFelledAndStaysDown) {
    Tap("selectBtn");
    Confirm("freshBtn");
    EXPECT_EQ(Text("freshBtn"), "刷新(2)");
    Edit([](server::GameCall& call) { call.role.bsLvs.at(1) = 1; });
    Tap("bossList/1");
    Tap("selectBtn");
    Confirm("allFightBtn");
    Confirm("teamList/0/fightBtn");
    // The refusals come in the order of the taps: selecting with no boss chosen, sending all teams
    // when none is filled, and sending one team without its five heroes.
    EXPECT_THAT(TakeTips(),
                ElementsAre("请选择心魔", "暂无可挑战的队伍", "[color=#FF0000]必须上阵5位英雄才能挑战心魔[/color]"));
    EXPECT_EQ(Text("bossHpPro/title"), "400/400");

    Look("boss-no-teams", 2);
    Tap("teamList/0/lookList/2");
    EXPECT_EQ(Text("ArenaSquad/title"), "调整编队1");
    SendFive();
    Confirm("teamList/0/fightBtn");
    WaitFor("FightBoss/backBtn");
    Wait(1);
    EXPECT_EQ(Text("bossHpPro/title"), "0/400");
    EXPECT_THAT(TakeTips(), Contains("突破石+2"));

    Tap("FightBoss/backBtn");
    Tap("bossList/1");
    Tap("selectBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("所选心魔已消亡"));
    Tap("bossList/5");
    Look("boss-choice", 2);
}

TEST_F(BossTest, TeamsAreOrderedFightTogetherAndAreReset) {
    FaceAStrongBoss();
    Tap("teamList/1/lookList/0");
    SendFive();
    // Each downBtn swaps a team with the place below. Heroes 1 to 5 start in place 0 and 6 to 15
    // in place 1; the first tap moves the latter to place 2, the second moves the former to place
    // 1, and the emptied place 0 then takes 37 to 42.
    Tap("teamList/1/downBtn");
    Tap("teamList/0/downBtn");
    Tap("teamList/0/lookList/0");
    SendFive();
    Look("boss-teams");
    Tap("Boss/backBtn");
    LogOutAndBackIn();
    Tap("Menu/bossBtn");
    TakeRequests();
    Confirm("allFightBtn");
    // All five places are sent, an empty one as zeros, in the order that outlived the new login.
    EXPECT_THAT(TakeRequests("/Role/all"),
                ElementsAre(R"(/Role/allChallengeBoss {"heroes1":[37,38,39,40,42],"heroes2":[1,2,3,4,5],)"
                            R"("heroes3":[6,7,8,9,15],"heroes4":[0,0,0,0,0],"heroes5":[0,0,0,0,0]})"));
    Skip("FightBoss");
    Look("boss-survives");
    EXPECT_EQ(Text("bossHpPro/title"), fmt::format("{}/64200", Model().main.bhp));

    Tap("FightBoss/backBtn");
    Wait(2);
    TakeTips();
    Tap("teamList/0/lookList/0");
    Confirm("teamList/1/fightBtn");
    SetItem(Res::kCoupon, 1);
    Tap("resetBtn");
    Look("boss-reset", 2);
    Tap("resetBtn72");
    Tap("resetBtn");
    Tap("resetBtn72");
    EXPECT_THAT(TakeTips(), testing::IsSupersetOf({"已挑战不可编辑", "[color=#FF0000]宋江今日已经挑战过心魔[/color]",
                                                   "无需重置七十二地煞队伍"}));
    EXPECT_EQ(Text("resetBtn"), "重置(1)");
    // The reset frees the team of 37 to 42 alone; the team of 1 to 5 stays as fought.
    EXPECT_EQ(Page("teamList/0/lookList/0", "fightCtr"), 0);
    EXPECT_EQ(Page("teamList/1/lookList/0", "fightCtr"), 1);
}

TEST_F(BossTest, APlaybackRunsTeamAfterTeamAndASkipEndsAlike) {
    FaceAStrongBoss();
    FakeRecords("/Role/allChallengeBoss", kThreeTeams);
    Confirm("allFightBtn");
    Look("boss-strike", 1.3F);
    EXPECT_EQ(Text("newScore2") + ColorOf("newScore2"), "-150FE7E4FFF");
    WaitFor("nextText");
    Look("boss-next-team");
    EXPECT_EQ(Text("bossHpPro/title"), "600/920");
    EXPECT_THAT(TakeTips(), IsEmpty());

    WaitFor("FightBoss/backBtn");
    Look("boss-felled");
    EXPECT_EQ(driver->Get("FightBoss/list/2").Y(), 0) << "The boss fell before the third hero's turn.";
    EXPECT_THAT(TakeTips(), ElementsAre("突破石+2"));

    Tap("FightBoss/backBtn");
    Confirm("allFightBtn");
    // The boss felled in the last playback stands in full view again when the next one begins.
    EXPECT_EQ(driver->Get("FightBoss/bossCom").Alpha(), 1);
    Skip("FightBoss");
    EXPECT_EQ(Text("bossHpPro/title") + Text("resText"), "0/920大获全胜");
    EXPECT_EQ(driver->Get("FightBoss/bossCom").Rotation(), 20);
}

TEST_F(BossTest, APlaybackClosedEarlyOrWithoutRecordsDoesNoHarm) {
    FaceAStrongBoss();
    FakeRecords("/Role/allChallengeBoss", kThreeTeams);
    for (const float seconds : {0.2F, 1.1F}) {
        Confirm("allFightBtn");
        // Read again after the view is popped: a playback that ran on would move the boss from
        // (380, 0) or sound its blows within the next 3 seconds.
        const Widget& boss = driver->Get("FightBoss/bossCom");
        Wait(seconds);
        UIComponent::PopView();
        TakeSounds();
        Wait(3);
        EXPECT_EQ(boss.Position(), Vec2(380, 0));
        EXPECT_THAT(TakeSounds(), IsEmpty());
    }

    // A reward without any team's record: there is no blow to play, yet the playback ends and the
    // tip comes.
    FakeRecords("/Role/allChallengeBoss", R"({"change":1102,"data":[{"sysId":4,"num":9}]})");
    Confirm("allFightBtn");
    WaitFor("FightBoss/backBtn", 1.1F);
    Wait(0.1F);
    EXPECT_THAT(TakeTips(), ElementsAre("突破石+7"));
}

}  // namespace

}  // namespace tavrelle
