/*
 * Covers fights of every kind: the arena ladder, numbered stages, bosses and trials, along with
 * the luck boards. Tests send squads through the routes and bind the pushed events to records,
 * while Edit and the ladder put the player straight into positions that would take long to reach
 * by play. Two fixed squads share no hero, so one can be spent or strengthened while the other
 * stays available. Where chance decides a fight, a test either checks that the record agrees with
 * itself or gives one side far more stars.
 */
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "game/rules/fights/Arenas.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Records.h"
#include "server/frame/Call.h"
#include "server/frame/Dice.h"
#include "server/world/Combat.h"
#include "server/world/Ladder.h"
#include "server/world/Rival.h"
#include "support/Fixtures.h"
#include "support/ServerTest.h"

namespace tavrelle::server {

namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr const char* kTigers = R"({"heroes":[5,6,7,8,15]})";
constexpr const char* kNewcomers = R"({"heroes":[37,38,39,40,42]})";

class FightsTest : public ServerTest {
protected:
    // One star each is the weak baseline; tests that need a sure win call OwnBothSquads again with
    // more.
    FightsTest() { OwnBothSquads(1); }

    void OwnBothSquads(int star, int live = 0) {
        for (const int id : {5, 6, 7, 8, 15, 37, 38, 39, 40, 42}) SetHeroes({{id, star, live}});
    }

    template <class Record>
    Record Ask(const std::string& path, GameEvent event, const std::string& body = "") {
        // Binding the pushed event means a test fails if the route answers without sending that
        // event.
        return JsonBinding::Make<Record>(Pushed(Post(path, body), event));
    }

    std::vector<Arenas> Opponents() { return Ask<std::vector<Arenas>>("/arena/change", GameEvent::arebaFind); }
    std::vector<ArenaRecord> Records() {
        return Ask<std::vector<ArenaRecord>>("/arena/getRecords", GameEvent::arenaRecord);
    }
    int Rank() { return Ask<Arenas>("/arena/getArena", GameEvent::arenaMyInfo).r; }

    static std::string Against(const Arenas& opponent, const char* squad = kTigers) {
        JsonValue body = JsonValue::parse(squad);
        // The opponent's rank goes along with the id, so the request states both whom and which
        // place the player means to fight.
        body.update({{"playerId", opponent.i}, {"rank", opponent.r}});
        return body.dump();
    }

    ArenaRecord Challenge(const Arenas& opponent, const char* squad = kTigers) {
        // Leaves exactly one attempt, so repeated calls never run out, and none remains
        // afterwards. TheArenaRefusesWhatIsNotDue relies on the latter for its 5037.
        Edit([](GameCall& call) { call.role.jjcNum = 1; });
        return Ask<ArenaRecord>("/arena/challenge", GameEvent::arenaNewRecord, Against(opponent, squad));
    }

    // Takes a place without a fight, after posting the newcomers as the arena squad. The id is
    // read inside the edit, so this acts on whoever is logged in.
    void StandAt(int rank) {
        Post("/arena/justArenaSquad", kNewcomers);
        Edit([=](GameCall& call) { Ladder(call.database).Overtake({call.role.playerId}, 1001, rank); });
    }

    void FaceBoss(int level) {
        // The level is set before the boss is selected, so the selection already works with it.
        Edit([=](GameCall& call) { call.role.bsLvs.at(0) = level; });
        ASSERT_EQ(Status("/Role/selectBoss", fmt::format(R"({{"sysId":{}}})", State().main.bs.at(0))), 200);
    }
};

int Sum(const std::vector<int>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

TEST_F(FightsTest, BlowsFollowStarsBondsAndElements) {
    Dice dice(1);
    // 关胜 holds 刀, and has a bond with 林冲.
    const std::vector<HeroLow> alone{{5, 10, 0}}, bonded{{5, 12, 1}, {6, 1, 0}};
    // The ranges are 1000, 1500 and 2000, each give or take a tenth. Only the last argument
    // differs between the first two, so it alone brings the factor of 1.5. Fifty rolls give the
    // spread a chance to leave its bounds.
    for (int roll = 0; roll < 50; ++roll) {
        EXPECT_THAT(Combat::Blow(dice, alone[0], alone, 1), AllOf(Ge(900), Le(1100)));
        EXPECT_THAT(Combat::Blow(dice, alone[0], alone, 3), AllOf(Ge(1350), Le(1650)));
        EXPECT_THAT(Combat::Blow(dice, bonded[0], bonded, 2), AllOf(Ge(1800), Le(2200)));
    }
}

TEST_F(FightsTest, ANewcomerGetsOntoTheLadderAndAVeteranToItsTop) {
    for (int tries = 0; tries < 20; ++tries) {
        // At one star either side may win, so the checks below tie the outcome to the remaining
        // health and the new rank instead of expecting a victory.
        const ArenaRecord record = Challenge(Opponents().back(), kNewcomers);
        ASSERT_TRUE(record.result);
        EXPECT_EQ(record.res == 1, Sum(record.result->aHp1) > Sum(record.result->aHp2));
        // A win moves the player to the rank given as r2, and a loss leaves the rank held before
        // the fight.
        EXPECT_EQ(Rank(), record.res == 1 ? record.result->r2 : record.rank1);
    }
    EXPECT_LT(Rank(), 900);
    // Twenty fights were fought, but the list keeps ten.
    EXPECT_EQ(Records().size(), 10U);

    OwnBothSquads(28, 5);
    // Stops as soon as rank 1 is reached; 60 tries are only a bound against an endless loop.
    for (int tries = 0; tries < 60 && Rank() > 1; ++tries) Challenge(Opponents().front());
    EXPECT_EQ(State().main.jjcRankHigh, 1);
    EXPECT_EQ(Challenge(Opponents().front()).rank2, 1) << "A fight with someone below moves nobody.";
    std::set<std::string> ids;
    for (const Arenas& entry : Ask<std::vector<Arenas>>("/arena/getList", GameEvent::arenaRankList))
        ids.insert(entry.i);
    // A set drops repeated ids, so a player listed at two ranks would bring the count below 100.
    EXPECT_EQ(ids.size(), 100U);
}

TEST_F(FightsTest, TwoPlayersChangePlacesAndTheDefenderLearnsOfIt) {
    StandAt(700);
    // Saved before the next login, because playerId then names the other account.
    const Arenas first{.i = playerId, .r = 700};
    LogIn("player-two");
    // Heroes belong to the logged-in player, so the second account needs its own. Twenty stars
    // against one settle the fight.
    OwnBothSquads(20);
    StandAt(800);
    EXPECT_EQ(Challenge(first).rank2, 700);

    const Arenas second{.i = playerId, .r = 700};
    LogIn("player-one");
    EXPECT_EQ(Rank(), 800);
    const ArenaRecord loss = Records().at(0);
    // The defender's record is written from their own side: they fell from 700 to 800, the
    // attacker is named, and a lost defence reads 2. The attack that fails further down reads 0.
    EXPECT_EQ(std::tuple(loss.type, loss.res, loss.rank1, loss.rank2, loss.playerId),
              std::tuple(2, 2, 700, 800, second.i));
    Challenge(second, kNewcomers);
    LogIn("player-two");
    EXPECT_EQ(Records().at(0).res, 0);

    PassTime(kDay);
    // The other two are player two's own challenge and the defence against player one.
    EXPECT_EQ(Records().size(), 3U) << "A rival came in the night.";
}

TEST_F(FightsTest, TheArenaRefusesWhatIsNotDue) {
    const Arenas opponent = Opponents().front();
    // In order: an empty place, a hero twice, a hero not owned, the player themself, an unknown
    // id, a rival at a rank out of reach, and a body without an opponent.
    const std::pair<std::string, int> cases[]{
        {Against(opponent, R"({"heroes":[5,6,7,8,0]})"), 5033},
        {Against(opponent, R"({"heroes":[5,6,7,8,8]})"), 5034},
        {Against(opponent, R"({"heroes":[5,6,7,8,1]})"), 5004},
        {Against({.i = playerId, .r = 900}), 5036},
        {Against({.i = "1", .r = 900}), 5039},
        {Against({.i = Rival(1).Id(), .r = 1}), 5035},
        {kTigers, 400},
    };
    for (const auto& [body, status] : cases) EXPECT_EQ(Status("/arena/challenge", body), status) << body;
    // The refused challenges above used up none of the day's attempts.
    EXPECT_EQ(State().main.jjcNum, 10);

    EXPECT_EQ(Status("/arena/historyReward"), 5031);
    Challenge(opponent);
    EXPECT_EQ(Status("/arena/challenge", Against(Opponents().front())), 5037);
    EXPECT_EQ(Status("/arena/rankReward"), 200);
    EXPECT_EQ(Status("/arena/rankReward"), 5032);
    PassTime(kDay);
    EXPECT_EQ(Status("/arena/rankReward"), 200);
    EXPECT_EQ(State().main.jjcNum, 10);
}

TEST_F(FightsTest, ALostStagePaysNothing) {
    // Currencies are not zeroed in this fixture, so gains are measured from a starting balance.
    const int gold = Held(Res::kGold);
    EXPECT_EQ(Ask<ArenaResult>("/Role/challengeNumber", GameEvent::numberResult, kTigers).res, 1);
    Edit([](GameCall& call) { call.role.number += 100; });
    EXPECT_EQ(Ask<ArenaResult>("/Role/challengeNumber", GameEvent::numberResult, kTigers).res, 0);
    // Edit added 100 of the 102, so the win had brought the number to 2 and the loss did not move
    // it.
    EXPECT_EQ(State().main.number, 102);
    EXPECT_EQ(Held(Res::kGold), gold + 460);
}

TEST_F(FightsTest, EachHeroStrikesTheBossOnceBetweenResets) {
    // No boss has been selected yet, so even a valid squad is refused.
    EXPECT_EQ(Status("/Role/challengeBoss", kTigers), 5047);
    EXPECT_EQ(Status("/Role/selectBoss", R"({"sysId":201})"), 5044);
    FaceBoss(30);
    EXPECT_EQ(Status("/Role/freshBoss"), 5043);
    EXPECT_EQ(Status("/Role/challengeBoss", R"({"heroes":[5,6,7,8,37]})"), 5046);
    EXPECT_EQ(Status("/Role/resetBossTeam", R"({"type":1})"), 5053);

    SetHeroes({{204, 28}});
    const auto fight = Ask<std::vector<BossResult>>("/Role/challengeBoss", GameEvent::bossChange, kNewcomers).at(0);
    // Ten stars strike for at least 900 in the test of blows, so one star gives at least 90, and
    // 90 raised by 28 % is 115.2. Without the bonus, blows could fall below 115.
    EXPECT_THAT(fight.bossHp, Each(Ge(115))) << "王进 adds 28%.";
    EXPECT_EQ(Status("/Role/challengeBoss", kNewcomers), 5048);
    EXPECT_EQ(Status("/Role/resetBossTeam", R"({"type":1})"), 4000);

    PassTime(kDay);
    // Damage carries over to the next day, while the heroes who struck may strike again.
    EXPECT_EQ(State().main.bhp, 64'200 - Sum(fight.bossHp));
    EXPECT_EQ(Status("/Role/challengeBoss", kNewcomers), 200);
}

TEST_F(FightsTest, AFallenBossSparesTheTeamsThatFollow) {
    FaceBoss(1);
    // Team one is all zeros and is skipped, team two fells the level 1 boss with its first blow,
    // and team three finds nothing left to fight. That leaves one fight holding one blow.
    const auto fights = Ask<std::vector<BossResult>>(
        "/Role/allChallengeBoss", GameEvent::bossChange,
        R"({"heroes1":[0,0,0,0,0],"heroes2":[5,6,7,8,15],"heroes3":[37,38,39,40,42],"heroes4":[],"heroes5":[]})");
    ASSERT_EQ(fights.size(), 1U);
    EXPECT_EQ(fights[0].bossHp.size(), 1U);
    EXPECT_TRUE(State().main.bad.empty());
    EXPECT_EQ(Held(Res::SoulOf(fights[0].id)), 6);
    EXPECT_EQ(Status("/Role/selectBoss", fmt::format(R"({{"sysId":{}}})", fights[0].id)), 5045);
}

TEST_F(FightsTest, ATrialIsPaidOnceWhetherClaimedOrNot) {
    // The second round makes no claim, and the change of day pays instead. Both rounds must end
    // with the same gain, say 450 gold for 15 points, so a claimed trial is not paid again
    // overnight.
    for (const bool claims : {true, false}) {
        const int gold = Held(Res::kGold);
        int points = 0;
        for (const TestResult& blow : Ask<std::vector<TestResult>>("/Role/challengeTest", GameEvent::testChange))
            points += blow.d;
        EXPECT_THAT(points, AllOf(Ge(10), Le(20)));
        EXPECT_EQ(Status("/Role/challengeTest"), 400);
        EXPECT_EQ(Status("/Role/resetTestNum"), 4000);
        if (claims) {
            EXPECT_EQ(Status("/Role/getTest"), 200);
            EXPECT_EQ(Status("/Role/getTest"), 400);
        }
        PassTime(kDay);
        EXPECT_EQ(Held(Res::kGold), gold + 30 * points);
    }
}

TEST_F(FightsTest, TenPullsStandOnTheLuckBoardsForTheDayOrForGood) {
    // Returns 0 when the player has no row, so an expected 0 below means absent from that board.
    const auto ownValue = [&](const std::string& path, GameEvent event, int type) {
        for (const JsonValue& row : Pushed(Post(path, fmt::format(R"({{"type":{}}})", type)), event)) {
            if (row["i"] == playerId) return row["v"].get<int>();
        }
        return 0;
    };
    // The set sorts the pulls' values: the last is the best, for the luck board, and the first the
    // worst, for the unluck board. Equal values merge without changing either.
    std::set<int> luck;
    for (int pull = 0; pull < 3; ++pull)
        luck.insert(
            Pushed(Post("/Role/luckyDraw", R"({"sysId":3})"), GameEvent::luckyDrawChange)[0]["ouValue"].get<int>());
    EXPECT_EQ(ownValue("/luck/list", GameEvent::luckRankList, 1), *luck.rbegin());
    EXPECT_EQ(ownValue("/luck/list", GameEvent::luckRankList, 2), 0);

    PassTime(kDay);
    // The board of type 1 has dropped the player with the new day, while type 4 still holds the
    // worst pull.
    EXPECT_EQ(ownValue("/unluck/list", GameEvent::unluckRankList, 1), 0);
    EXPECT_EQ(ownValue("/unluck/list", GameEvent::unluckRankList, 4), *luck.begin());
    EXPECT_EQ(Status("/luck/list", R"({"type":7})"), 400);
    EXPECT_EQ(Status("/rank/list", R"({"type":0})"), 400);
}

}  // namespace

}  // namespace tavrelle::server
