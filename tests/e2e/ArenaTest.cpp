/*
 * Plays the arena and the stage fights through the screens: choosing an opponent, picking five
 * heroes, watching or skipping the bouts, and collecting what was won. Some tests fight on the
 * real rules and compare the outcome with what the screen promised. Others fake the records in a
 * reply, so that scores, names and timings are known beforehand. The Take calls empty what they
 * return, so a test often calls one just to forget earlier events.
 */
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/arena/ArenaFindItem.h"
#include "battle/arena/ArenaModel.h"
#include "core/models/GameModel.h"
#include "game/rules/fights/Arenas.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Preferences.h"
#include "server/world/Ladder.h"
#include "support/BattleTest.h"
#include "support/Fixtures.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ArenaTest : public BattleTest {
protected:
    // Moves the player up the server's ladder from 1001, the figure that the reward for the
    // highest rank also counts from. The highest rank is set along with it, so the two agree.
    void StandAt(int rank) {
        Edit([=](server::GameCall& call) {
            server::Ladder(call.database).Overtake({call.role.playerId}, 1001, rank);
            call.role.jjcRankHigh = rank;
        });
    }

    void ChooseOpponent() {
        // The cards slide in.
        Wait(0.4F);
        Tap("Arena/list/0/fightBtn");
    }

    // Leaves the fight screen open with its playback running. The caller either skips it or waits
    // for it to end.
    void Challenge() {
        ChooseOpponent();
        SendFive();
    }
};

// The first bout is won with the better element, the second lost to it, and the third drawn.
constexpr const char* kFight =
    R"({"change":1102,"data":[{"sysId":2,"num":2750}]},{"change":2012,"data":{"result":{"res":1,"i1":"1","p1":"及时雨","i2":"77",
    "h1":[{"i":1,"s":10},{"i":2,"s":7},{"i":3,"s":22,"l":1},{"i":37,"s":8},{"i":201,"s":3}],
    "h2":[{"i":5,"s":1},{"i":7,"s":1},{"i":6,"s":1},{"i":40,"s":1},{"i":42,"s":1}],
    "aHp1":[1500,200,300,800,90],"aHp2":[400,450,300,100,110]}}})";

TEST_F(ArenaTest, TheMenuKeepsFightsShutUntilThereAreHeroes) {
    Tap("Menu/testBtn");
    Own({1, 2, 37, 38});
    for (const char* button : {"Menu/fightBtn", "Menu/numberBtn"}) Tap(button);
    // The boss wants five heroes of one kind. Ids 1 to 4 and 37 to 40 give at most four of each,
    // so the button still refuses.
    Own({3, 4, 39, 40});
    Tap("Menu/bossBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("至少需要一名英雄才可挑战", "需要拥有5个英雄才能进入竞技场",
                                        "需要拥有5个英雄才能闯关", "需要拥有5个地煞或天罡才能挑战心魔"));
    EXPECT_TRUE(Sees("Menu"));
}

TEST_F(ArenaTest, AWinMovesTheRankAndEarnsBothRewards) {
    Own(kTigers, 20);
    Tap("Menu/fightBtn");
    Look("arena-new");
    EXPECT_EQ(Text("Arena/rankHigh"), "1000+");
    Tap("highBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("暂无最高名次奖励，请提升名次"));
    Tap("recordBtn");
    Look("arena-no-records");
    Tap("closeBtn");

    // Read before the fight, since a win hands this very rank to the player.
    const std::string rank = Text("Arena/list/0/rankText");
    Challenge();
    Skip("Fight");
    EXPECT_EQ(Text("resText"), "大获全胜");
    EXPECT_FALSE(Sees("nextBtn"));
    Tap("Fight/backBtn");
    Look("arena-climbed", 3);
    EXPECT_EQ(Text("Arena/rankHigh"), rank);
    EXPECT_EQ(Text("times"), "9/10");
    // Two jade for each rank below 1001: reaching 990, for example, offers 2 * 11 = 22.
    EXPECT_EQ(Text("highGetDesc"), fmt::format("可领取{}玉石", 2 * (1001 - std::stoi(rank))));

    // The words complete the widget names, such as dayGetDesc and dayBtn. The offer and the jade
    // are both read before the tap, so the promise is checked against what really arrived.
    for (const std::string reward : {"day", "high"}) {
        const std::string offer = Text(reward + "GetDesc");
        const int before = Held(Res::kJade);
        Tap(reward + "Btn");
        EXPECT_EQ(offer, fmt::format("可领取{}玉石", Held(Res::kJade) - before));
        EXPECT_FALSE(Sees(reward + "Btn/redPoint"));
    }
    Tap("dayBtn");
    EXPECT_THAT(TakeTips(), Contains("今日竞技场名次奖励已领取"));
}

TEST_F(ArenaTest, ALossIsRecordedAndReplayedWithoutRewards) {
    Own({37, 38, 39, 40, 42});
    // A high place brings opponents that these five heroes lose to.
    StandAt(57);
    Tap("Menu/fightBtn");
    Challenge();
    Skip("Fight");
    Look("fight-lost");
    const std::string total = Text("Fight/score2");
    Tap("Fight/backBtn");
    Tap("recordBtn");
    // The opponent is not fixed, so the expected text is built from the target that the card left
    // behind.
    EXPECT_EQ(Text("recordCom/0/desc"),
              "你挑战" + NameOrId(ArenaFindItem::target().n, ArenaFindItem::target().i) + "失败");

    // Drops the tips and sounds of the real fight, so that those below belong to the replay alone.
    TakeTips();
    TakeSounds();
    Tap("recordCom/0/playbackBtn");
    WaitFor("Fight/backBtn");
    Wait(0.1F);
    EXPECT_EQ(Text("Fight/score2"), total);
    EXPECT_THAT(TakeTips(), IsEmpty());
    // One blow for each of the five bouts, and no sound of a reward.
    EXPECT_THAT(TakeSounds(), testing::AllOf(testing::SizeIs(5), testing::Each(StartsWith("hammerimpact"))));
}

TEST_F(ArenaTest, TheRankingFindsTheOwnRowAndShowsSquads) {
    Own(kTigers, 9);
    StandAt(57);
    Tap("Menu/fightBtn");
    Tap("justBtn");
    SendFive();
    EXPECT_THAT(TakeTips(), ElementsAre("已更换防守阵容"));
    Tap("Arena/helpBtn");
    Look("arena-help", 2);
    Tap("Arena/rankBtn");
    Look("arena-ranking");
    Tap("myBtn");
    // The list counts from zero, so rank 57 is row 56.
    EXPECT_EQ(Page("ArenaRank/list/56", "viewCtr"), 1);
    EXPECT_EQ(Text("list/56/starText"), "80");
    Tap("list/56/lookBtn");
    Look("arena-ranking-squad");
    EXPECT_EQ(Text("lookList/0/heroName"), "关胜");
    EXPECT_EQ(Text("lookList/0/newStar"), "+7");
}

TEST_F(ArenaTest, TheScreenPollsAndKeepsTheDefenceUpToDate) {
    Own(kTigers);
    Tap("Menu/fightBtn");
    Tap("justBtn");
    SendFive();
    driver->Settle();
    TakeRequests();
    // The screen asks once a minute: nothing after 59 seconds, both requests after 61.
    Wait(59);
    EXPECT_THAT(TakeRequests("/arena"), IsEmpty());
    Wait(2);
    EXPECT_THAT(TakeRequests("/arena"), testing::UnorderedElementsAre("/arena/getArena", "/arena/change"));

    Tap("Arena/backBtn");
    // Hero 5 now differs from the one stored in the defence, so entering the arena again sends the
    // squad anew.
    Own({5}, 2);
    Tap("Menu/fightBtn");
    EXPECT_THAT(TakeRequests(), Contains("/arena/updateArena"));

    auto& arena = GameModel::Get<ArenaModel>();
    // The stored hero matches the one owned, so no update is due until a hero the player lacks is
    // added.
    arena.main.h = {{5, 2, 0}};
    EXPECT_FALSE(arena.IsUpdateDefSquad());
    arena.main.h.push_back({99, 1, 0});
    EXPECT_TRUE(arena.IsUpdateDefSquad()) << "The player lacks that hero.";
}

TEST_F(ArenaTest, RecordsAreToldNewestFirst) {
    Own(kTigers);
    // The two newest records come in the wrong order, so the screen has to sort them. Ranks, names
    // and fight data are left out in places to show what stands in for them.
    FakeRecords("/arena/getRecords", R"({"change":2011,"data":[
        {"time":1799207000000,"type":2,"res":2,"playerName":"[size=99]甲[/size]","rank1":7,"rank2":9},
        {"time":1799208000000,"type":1,"res":1,"playerId":"42","rank1":9,"rank2":7},
        {"time":3,"type":1,"res":1,"playerName":"乙"},{"time":2,"type":2,"res":0,"playerName":"丙"},
        {"time":1,"type":2,"res":2,"playerName":"丁"}]})");
    Tap("Menu/fightBtn");
    Tap("recordBtn");
    Look("arena-records");
    // 1799208000000 milliseconds is 04:00 UTC, shown here in UTC+8.
    EXPECT_EQ(Text("recordCom/0/time"), "2027-01-06 12:00:00");
    // Without a name the player id is shown, with PID before it.
    EXPECT_EQ(Text("recordCom/0/desc"), "你战胜PID42\n你的排名从9上升到7");
    // Markup inside a player's name is shown as text and must not change the size of the line.
    EXPECT_THAT(Text("recordCom/1/desc"),
                testing::AllOf(HasSubstr("size=99]甲"), HasSubstr("战胜你\n你的排名从7下降到9")));
    EXPECT_EQ(Text("recordCom/2/desc"), "你战胜乙\n你的排名不变");
    EXPECT_EQ(Text("recordCom/3/desc"), "丙挑战你失败");
    EXPECT_EQ(Text("recordCom/4/desc"), "丁战胜你\n你的排名不变");
    // This record carries no fight data, so there is nothing to replay.
    Tap("recordCom/0/playbackBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]战报数据不存在[/color]"));
}

TEST_F(ArenaTest, APlaybackClashesBoutByBoutAndAnnouncesOnceAtItsEnd) {
    Own(kTigers);
    FakeRecords("/arena/challenge", kFight);
    Tap("Menu/fightBtn");
    Challenge();
    const float home = driver->Get("Fight/list2/0").Y();
    Look("fight-opening", 0.5F);
    EXPECT_EQ(Text("playerName2"), "PID77");
    Look("fight-strike", 0.85F);
    EXPECT_EQ(Text("newScore"), "+1500");
    // Two colours of eight digits joined together. FE7E4FFF is on the player's side in the first
    // bout and on the opponent's in the second, as the better element changes sides.
    EXPECT_EQ(ColorOf("newScore") + ColorOf("newScore2"), "FE7E4FFFF22425FF");
    Look("fight-second-bout", 1.3F);
    EXPECT_EQ(ColorOf("newScore") + ColorOf("newScore2"), "02E702FFFE7E4FFF");
    // The beaten card stays 45 units from where it began, and the later skip has to leave it at
    // the same place.
    EXPECT_EQ(driver->Get("Fight/list2/0").Y(), home + 75 - 120);
    // The reply already said 2750, but the reward is held back until the playback ends, so that
    // the screen does not give away the result.
    EXPECT_EQ(Text("Main/diaBtn"), "2700");
    EXPECT_THAT(TakeTips(), IsEmpty());

    WaitFor("Fight/backBtn");
    Look("fight-won");
    // The sums of both score lists: 1500 + 200 + 300 + 800 + 90 = 2890 and 400 + 450 + 300 + 100 +
    // 110 = 1360.
    EXPECT_EQ(Text("Fight/score") + ":" + Text("Fight/score2"), "2890:1360");
    EXPECT_EQ(driver->Get("Fight/list/2").Alpha(), 1) << "A drawn bout beats nobody.";
    EXPECT_EQ(Text("Main/diaBtn"), "2750");
    EXPECT_THAT(TakeTips(), ElementsAre("钻石+50"));

    Tap("Fight/backBtn");
    ChooseOpponent();
    Tap("sendBtn");
    // A new fight has to put the cards back, although the last one left them moved.
    EXPECT_EQ(driver->Get("Fight/list2/0").Y(), home);
    Tap("skipBtn");
    Wait(1.1F);
    EXPECT_EQ(Text("Fight/score") + ":" + Text("Fight/score2"), "2890:1360");
    EXPECT_EQ(driver->Get("Fight/list2/0").Y(), home + 75 - 120);
}

TEST_F(ArenaTest, ABrokenOrMissingFightStillEnds) {
    Own(kTigers);
    Tap("Menu/fightBtn");
    // The first reply has an unknown hero, too few bouts, and two scores whose sum, 2 * 2147483647
    // = 4294967294, does not fit into 32 signed bits. The second has no fight at all, only the
    // reward.
    const std::pair<const char*, const char*> cases[]{
        {R"({"change":2012,"data":{"result":{"h1":[{"i":9999}],"aHp1":[2147483647,2147483647],"aHp2":null}}})",
         "4294967294"},
        {R"({"change":1102,"data":[{"sysId":2,"num":2715}]})", "0"},
    };
    for (const auto& [records, total] : cases) {
        FakeRecords("/arena/challenge", records);
        Challenge();
        WaitFor("Fight/backBtn");
        EXPECT_EQ(Text("Fight/score"), total);
        Tap("Fight/backBtn");
    }
    EXPECT_THAT(TakeTips(), ElementsAre("钻石+15"));
}

TEST_F(ArenaTest, ThePickerFillsGapsSortsAndSurvivesARefusal) {
    SetHeroes({{5, 3}, {6, 9}, {7, 1}, {37, 20}, {38, 2}, {201, 15}});
    // The saved squad is cut off in the middle, so the picker has to open empty instead of
    // failing.
    Preferences::SetString(Model().PlayerKey("保存阵容:竞技场挑战"), "[5,6");
    Tap("Menu/fightBtn");
    ChooseOpponent();
    EXPECT_EQ(Text("ArenaSquad/starText"), "上阵总星数：0");
    // Each tap moves on to the next order: all heroes by stars, then ids 5 to 7 first by stars,
    // then 37 and 38 first, then by id. The last one is in force for the taps that follow.
    for (const char* order : {"朱武晁盖林冲", "林冲关胜秦明", "朱武黄信晁盖", "关胜林冲秦明"}) {
        Tap("sortBtn");
        EXPECT_EQ(Text("ArenaSquad/list/0/heroName") + Text("ArenaSquad/list/1/heroName") +
                      Text("ArenaSquad/list/2/heroName"),
                  order);
    }

    // In id order the taps choose 5, 37 and 6, take 37 out again, and choose 7. The freed second
    // place is filled first, which gives 5, 7, 6.
    for (const char* cell : {"list/0", "list/3", "list/1", "selectedList/1", "list/2"})
        Tap(std::string("ArenaSquad/") + cell);
    Look("squad-picker");
    EXPECT_EQ(Text("selectedList/1/heroName"), "秦明");
    EXPECT_EQ(Page("ArenaSquad/list/3", "viewCtr"), 0);
    EXPECT_EQ(Text("ArenaSquad/starText"), "上阵总星数：22");
    Tap("sendBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]必须上阵五位英雄[/color]"));

    FakeReply("/arena/challenge", R"({"code":5039,"message":"名次已变"})");
    SendFive(1);
    // The three chosen heroes keep their places, and 37 and 38 fill the rest.
    EXPECT_THAT(TakeRequests("/arena/challenge"), ElementsAre(HasSubstr(R"("heroes":[5,7,6,37,38])")));
    // After a refusal the picker stays open and the input lock is released, so the player can try
    // again.
    EXPECT_TRUE(Sees("ArenaSquad"));
    EXPECT_FALSE(Model().lockAll);
}

TEST_F(ArenaTest, StagesFallOneAfterAnotherToTheNextButton) {
    Own(kTigers, 10);
    Edit([](server::GameCall& call) { call.role.number = 9; });
    Tap("Menu/numberBtn");
    // Ten stages make a chapter: 9 is shown as 1-9 and 10 as 1-10.
    EXPECT_EQ(Text("numberText"), "第1-9章");
    Tap("Number/fightBtn");
    SendFive();
    Skip("Fight");
    Tap("Fight/backBtn");
    Look("stage", 2.5F);
    EXPECT_EQ(Text("numberText"), "第1-10章");

    Tap("Number/fightBtn");
    // No heroes are picked this time: the squad of the last fight is still chosen, as the
    // identical requests below confirm.
    Tap("sendBtn");
    Skip("Fight");
    Look("stage-won");
    Tap("nextBtn");
    Skip("Fight");
    EXPECT_EQ(Model().main.number, 12);
    EXPECT_THAT(TakeRequests("/Role/challengeNumber"),
                testing::Each(R"(/Role/challengeNumber {"heroes":[5,6,7,8,15]})"));

    // 121 is one past the last stage, 12 * 10 = 120. The next button then gives a tip without
    // sending a request, and the screen stays at 12-10.
    Edit([](server::GameCall& call) { call.role.number = 121; });
    Tap("nextBtn");
    EXPECT_THAT(TakeTips(), Contains("[color=#FF0000]已全部挑战完成[/color]"));
    Tap("Fight/backBtn");
    Look("stage-all-beaten", 3);
    EXPECT_EQ(Text("numberText"), "第12-10章");
    EXPECT_FALSE(Sees("Number/fightBtn"));
    EXPECT_THAT(TakeRequests(), Not(Contains(StartsWith("/Role/challengeNumber"))));
}

}  // namespace

}  // namespace tavrelle
