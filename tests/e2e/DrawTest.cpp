/*
 * Checks the hero draws from the button to the revealed result, along with the free draws, daily
 * tasks, hot heroes and automatic draws on the same screen. Some tests let the test server decide
 * the outcome and compare the screen with the model, while others fake the reply to fix which
 * thing lies at which place. The reveal is timed, so tests either step it frame by frame with
 * WatchReveal or wait for set times and look at what has appeared. Faked replies have to carry the
 * records that the client applies: the heroes, the draw's own record and the things drawn.
 */
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/Milliseconds.h"
#include "core/time/TimeExtenstion.h"
#include "driver/Driver.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/SysRole.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Preferences.h"
#include "server/frame/Call.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"

namespace tavrelle {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

class DrawTest : public GameTest {
protected:
    // Every test starts on the draw screen of a new player, who has no heroes yet.
    DrawTest() {
        Play();
        Tap("Menu/cardBtn");
    }

    /// Waits out the reveal, welcoming each new hero, and returns their names in the order of their entrances.
    Texts WatchReveal() {
        Texts welcomed;
        // The reveal has ended when okBtn is visible and no welcome covers it; either condition
        // alone would stop too early for a hero in the last place. The limit of 600 frames turns a
        // stuck reveal into a failed expectation instead of an endless loop.
        for (int frame = 0; frame < 600 && (Sees("NewHero") || !Sees("LuckyDrawResult/okBtn")); ++frame) {
            driver->Frame();
            if (!Sees("NewHero")) continue;
            welcomed.push_back(Text("NewHero/name"));
            // Closing the welcome is what lets the reveal go on to the next thing.
            Tap("NewHero/backBtn");
        }
        return welcomed;
    }

    // The horizontal scale of one cell in the automatic draws' list: 0 before it appears, 1 once
    // it is fully there.
    float ScaleOf(int cell) const { return driver->Get(fmt::format("LuckyDrawResultAuto/list/{}", cell)).Scale().x; }
};

// A reply with the new hero in the middle, so that the reveal has something to show before him and
// something to hold back after him. The hero also stands in the 2001 record, which gives him to
// the player.
constexpr const char* kHeroAmongThree = R"({"code":200,"data":[
    {"change":2001,"data":[{"sysId":13,"star":1,"live":0}]},
    {"change":2003,"data":[{"sysId":3,"num":1,"endtime":0,"ouValue":90}]},
    {"change":2004,"data":[{"type":0,"sysId":1006,"num":20,"toSoul":true},{"type":1,"sysId":13,"num":1},
                           {"type":0,"sysId":4,"num":2}]}]})";

TEST_F(DrawTest, ATenPullPaysRevealsAndWelcomesEachNewHero) {
    Look("draw");
    Tap("tenBtnDia");
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(/Role/luckyDraw {"sysId":6})"));
    EXPECT_EQ(Text("LuckyDrawResult/title"), "钻石十连抽");

    const std::size_t welcomed = WatchReveal().size();
    Look("draw-result");
    EXPECT_GE(welcomed, 1U);
    // The player began without heroes, so the number of welcomes must match the number of heroes
    // now held. A hero drawn twice is welcomed once.
    EXPECT_EQ(welcomed, Model().GetHeroNum());
    EXPECT_EQ(Text("ouValue"), std::to_string(Model().GetLuckyDraw(6)->ouValue));
    EXPECT_EQ(Text("Main/diaBtn"), std::to_string(Held(Res::kDiamond)));
    EXPECT_THAT(TakeTips(), IsEmpty());
    EXPECT_TRUE(Sees("autoBtn"));

    Tap("drawBtn");
    // The button to leave is hidden again while the second outcome is being revealed.
    EXPECT_FALSE(Sees("okBtn"));
    WatchReveal();
    EXPECT_FALSE(Sees("autoBtn")) << "What is left pays for one more draw, not two.";
}

TEST_F(DrawTest, ANewHeroFreezesTheRevealUntilItIsWelcomed) {
    FakeReply("/Role/luckyDraw", kHeroAmongThree);
    Tap("tenBtnGold");
    // Three things would be revealed well within three seconds, so it is the welcome alone that
    // keeps the last cell at scale 0.
    Wait(3);
    Look("new-hero");
    EXPECT_EQ(Text("NewHero/name"), "鲁智深");
    EXPECT_THAT(TakeSounds(), ElementsAre("抽卡", "ssr"));
    // The welcome screen has this button, but here it cannot be tapped.
    EXPECT_THROW(Tap("NewHero/starUpBtn"), DriverError);
    EXPECT_EQ(driver->Get("LuckyDrawResult/list/2").Scale().x, 0);

    Tap("NewHero/backBtn");
    Wait(0.6F);
    EXPECT_THAT(TakeSounds(), ElementsAre("抽卡"));
    EXPECT_EQ(Text("ouValue"), "90");
    EXPECT_EQ(Page("list/0/itemCom", "viewCtrTrans"), 2);
    Tap("list/2/itemCom");
    Look("draw-result-bubble");
    EXPECT_EQ(Text("标签-概率提示/title"), "英雄突破星级时消耗");
}

/// Gold, with three new heroes among it: 鲁智深, 卢俊义 and 吴用, at those places.
std::string OutcomeWithHeroesAt(std::size_t length, const std::vector<std::size_t>& places) {
    // One id for each place that may be asked for. A fourth place, or one beyond the length,
    // throws from at() instead of giving a wrong outcome.
    constexpr std::array kHeroes{13, 2, 3};
    std::vector<std::string> items(length, R"({"type":0,"sysId":1,"num":100})");
    std::vector<std::string> heroes;
    for (std::size_t hero = 0; hero < places.size(); ++hero) {
        // The hero takes the place of the gold there, so the length stays as asked. Doubled braces
        // are fmt's way of writing a single one.
        items.at(places[hero]) = fmt::format(R"({{"type":1,"sysId":{},"num":1}})", kHeroes.at(hero));
        heroes.push_back(fmt::format(R"({{"sysId":{},"star":1,"live":0}})", kHeroes.at(hero)));
    }
    return fmt::format(R"({{"code":200,"data":[{{"change":2001,"data":[{}]}},
        {{"change":2003,"data":[{{"sysId":3,"num":1,"endtime":0,"ouValue":90}}]}},{{"change":2004,"data":[{}]}}]}})",
                       fmt::join(heroes, ","), fmt::join(items, ","));
}

TEST_F(DrawTest, EveryHeroOfAnOutcomeTakesTheStageInTurnThoughMostOfItIsOutOfView) {
    // Ten things at a quarter of a second each take 2.5 seconds, so the button must be missing at
    // 2.3 and present at 2.6.
    FakeReply("/Role/luckyDraw", OutcomeWithHeroesAt(10, {}));
    Tap("tenBtnGold");
    Wait(2.3F);
    EXPECT_FALSE(Sees("LuckyDrawResult/okBtn")) << "A ten-pull takes a quarter of a second for each thing drawn.";
    Wait(0.3F);
    EXPECT_TRUE(Sees("LuckyDrawResult/okBtn"));
    Tap("okBtn");

    // The first hero is in view when the outcome arrives, and is scrolled away before its turn.
    FakeReply("/Role/luckyDraw", OutcomeWithHeroesAt(40, {10, 25, 39}));
    Tap("tenBtnGold");
    std::size_t inView = 0;
    while (Sees(fmt::format("LuckyDrawResult/list/{}", inView))) ++inView;
    // The rest of the test depends on this: the hero at place 10 has to be in view at first, and
    // the one at 25 must not be.
    ASSERT_THAT(inView, AllOf(Gt(10U), Lt(25U)));
    driver->Drag("LuckyDrawResult/list", {0, -1500});
    // After one second the reveal is still far from place 10, whose turn comes after about 2.5
    // seconds.
    Wait(1);
    EXPECT_FALSE(Sees("NewHero")) << "A hero scrolled away still waits for its turn.";
    EXPECT_THAT(WatchReveal(), ElementsAre("鲁智深", "卢俊义", "吴用"));
    driver->Drag("LuckyDrawResult/list", {0, -3000});
    EXPECT_EQ(driver->Get("LuckyDrawResult/list/39").Scale().x, 1) << "A cell scrolled to is simply there.";
    EXPECT_EQ(Text("list/39/heroName"), "吴用");
    EXPECT_FALSE(Sees("NewHero"));
    driver->Drag("LuckyDrawResult/list", {0, 3000});
    Wait(1);
    EXPECT_FALSE(Sees("NewHero")) << "A hero that has made its entrance makes it once.";

    // The second hero is the first out of view.
    FakeReply("/Role/luckyDraw", OutcomeWithHeroesAt(40, {0, inView}));
    // The list is left at its end on purpose. The next outcome has to scroll back to the start by
    // itself.
    driver->Drag("LuckyDrawResult/list", {0, -3000});
    Tap("drawBtn");
    EXPECT_THAT(WatchReveal(), ElementsAre("鲁智深", "卢俊义")) << "Another outcome is shown from its start.";

    FakeReply("/Role/luckyDraw", OutcomeWithHeroesAt(10, {}));
    Tap("drawBtn");
    Wait(2.3F);
    EXPECT_FALSE(Sees("LuckyDrawResult/okBtn"));
    Wait(0.3F);
    EXPECT_TRUE(Sees("LuckyDrawResult/okBtn")) << "A shorter outcome after a longer one takes its own time.";
}

TEST_F(DrawTest, AFreeDrawCoolsDownAndRunsOutForTheDay) {
    // The menu's red point is lit after these edits but is expected to be off once the free
    // diamond draws are spent, so nothing set here may keep it lit by itself.
    Edit([](server::GameCall& call) {
        call.role.luckys["1"] = std::make_shared<LuckyDraw>(LuckyDraw{1, 5});
        call.role.tasks = {1};
        call.changes.Resend("luckys");
        call.changes.Resend("tasks");
    });
    Tap("LuckyDraw/backBtn");
    EXPECT_TRUE(Sees("Menu/cardBtn/redPoint"));
    Tap("Menu/cardBtn");
    Tap("freeBtnDia");
    WatchReveal();
    Look("draw-result-free");
    // A free draw offers no repeat from its result.
    EXPECT_FALSE(Sees("drawBtn"));
    Tap("okBtn");
    // The count shows what is left: one of two.
    EXPECT_EQ(Text("freeTimesDia"), "1/2");
    Tap("freeBtnDia");
    EXPECT_THAT(TakeTips(), ElementsAre("冷却中，请稍后再试"));

    // Moves the clock to 76 seconds before the end of the cooldown, and the second waited after it
    // leaves 75, shown as 01:15.
    PassTime(Model().GetLuckyDraw(4)->endtime - TimeExtenstion::Now() - 76 * kSecond);
    Wait(1);
    EXPECT_EQ(Text("freeTimeDia"), "01:15");
    Look("draw-cooling");
    // The cooldown runs out with the screen open, and the button has to work without the screen
    // being opened again.
    Wait(76);
    Tap("freeBtnDia");
    WatchReveal();
    Tap("okBtn");
    EXPECT_EQ(Page("diaCom", "viewCtrDia"), 2);
    Tap("LuckyDraw/backBtn");
    EXPECT_FALSE(Sees("Menu/cardBtn/redPoint"));
    // The cooldown is over once more, but both draws are used, so the red point has to go by the
    // count as well as by the time.
    PassTime(Model().GetLuckyDraw(4)->endtime - TimeExtenstion::Now());
    Wait(5.1F);
    EXPECT_FALSE(Sees("Menu/cardBtn/redPoint")) << "No free draw is left today.";
    Tap("Menu/cardBtn");

    // A new day gives both draws back while the screen stays open.
    PassTime(kDay);
    Wait(10);
    EXPECT_EQ(Text("freeTimesDia"), "2/2");
}

TEST_F(DrawTest, AShortageIsExplainedWithoutARequest) {
    SetItem(Res::kJade, 29);
    Tap("singleBtnStone");
    Tap("dailyList/0/getBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]玉石不足[/color]", "[color=#FF0000]任务未完成[/color]"));
    // Both refusals come from the client's own data; the server is not asked.
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(DrawTest, ATaskIsClaimedOnce) {
    // One ten-pull with diamonds completes the third task of the list.
    Tap("tenBtnDia");
    WatchReveal();
    Tap("okBtn");
    EXPECT_EQ(Text("dailyList/2/done"), "1/1");
    Tap("diaProBtn");
    Look("draw-odds");
    Tap("dailyList/2/getBtn");
    Wait(0.1F);
    EXPECT_THAT(TakeTips(), ElementsAre("玉石+30"));
    EXPECT_THAT(TakeSounds(), Contains("领取"));
    // With the button gone the reward of 30 jade cannot be claimed a second time.
    EXPECT_FALSE(Sees("dailyList/2/getBtn"));
}

TEST_F(DrawTest, HotHeroesAreRefreshedForARisingPrice) {
    // The first refresh is free and the second costs 10, so 300 jade become 290.
    Tap("freshHotBtn");
    EXPECT_EQ(Text("按钮_提示按钮框"), "免费\n刷新今日\n热点英雄?");
    ConfirmBubble();
    Tap("freshHotBtn");
    Look("draw-refresh");
    EXPECT_EQ(Text("按钮_提示按钮框"), "消耗10玉石\n刷新今日\n热点英雄?");
    ConfirmBubble();
    EXPECT_EQ(Text("freshHotBtn"), "刷新(3)");
    EXPECT_EQ(Held(Res::kJade), 290);
    EXPECT_EQ(Text("ssrHeroCom/title"), SysRoleController::GetBySysId(Model().main.hotHero->ssr)->name);
}

TEST_F(DrawTest, AutomaticDrawsRunToTheirCountOrUntilStopped) {
    // Jade for eight ten-pulls. The first goes on opening the result, five on the first automatic
    // run and one before the stop, which leaves exactly one for the last run.
    SetItem(Res::kJade, 270 * 8);
    Tap("tenBtnStone");
    WatchReveal();
    Tap("autoBtn");
    Look("draw-auto");
    // Forgets the requests made so far, so that the count below is that of the five draws alone.
    TakeRequests();

    Tap("auto5Btn");
    EXPECT_FALSE(Sees("LuckyDrawResultAuto/backBtn"));
    Look("draw-auto-running");
    WaitFor("auto5Btn");
    EXPECT_EQ(TakeRequests().size(), 5U);
    EXPECT_EQ(Text("times"), "连抽次数:5/5");

    Tap("auto20Btn");
    Tap("stopBtn");
    WaitFor("auto5Btn");
    // Twenty were asked for, but the jade left would pay for only two.
    EXPECT_EQ(Text("times"), "连抽次数:1/2");

    Tap("skipBtn");
    Wait(0.5F);
    TakeSounds();
    Tap("autoAllBtn");
    // Stops at the frame on which the draw is counted, so that the sampling below catches the
    // cells while they grow.
    for (int frame = 0; frame < 60 && Text("times") != "连抽次数:1/1"; ++frame) driver->Frame();
    std::vector<float> growth;
    for (int frame = 0; frame < 30; ++frame) {
        growth.push_back(ScaleOf(0));
        // Cells 0 and 9 are the first and last of the ten. Equal scales on every frame mean that
        // skipping has removed the delay between them.
        EXPECT_EQ(ScaleOf(9), growth.back()) << "All the cells pop in together.";
        driver->Frame();
    }
    EXPECT_THAT(growth, Contains(AllOf(Gt(0.F), Lt(1.F)))) << "Skipping still lets the cells ease in.";
    EXPECT_EQ(growth.back(), 1);
    WaitFor("auto5Btn", 0.1F);
    // The cells appear together, so there is one sound and not one for each.
    EXPECT_THAT(TakeSounds(), testing::Contains("抽卡").Times(1));
    Tap("autoAllBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("资源不足"));
    EXPECT_EQ(Preferences::GetInt("SKIP"), 1);
}

TEST_F(DrawTest, RepliesWithoutTheirRecordsLeaveTheScreenUsable) {
    // The reply succeeds but has no draw record and no things drawn, and it clears the hot heroes.
    // No result may open, and a refresh must be refused with a tip.
    FakeReply("/Role/luckyDraw", R"({"code":200,"data":[{"change":1101,"data":{"hotHero":null,"lastDailyTime":0}}]})");
    Tap("singleBtnGold");
    EXPECT_FALSE(Sees("LuckyDrawResult"));
    Tap("freshHotBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("暂无刷新次数"));
    Tap("LuckyDraw/backBtn");
    Look("menu", 2);
    EXPECT_TRUE(Sees("Menu"));
}

}  // namespace

}  // namespace tavrelle
