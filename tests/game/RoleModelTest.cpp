/*
 * Plays the server's part: the tests broadcast numbered changes through BaseController and then
 * read what RoleModel made of them. The fixture sets up the models and gathers gold events, item
 * events and pop-up tips in one list, happened, so that their order can be checked together. Time
 * is moved by running frames, which lets waits, income and due times be compared with exact
 * numbers. Histories and teams are read back from LocalData, under keys that begin with the
 * player's id.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/GameEvent.h"
#include "core/data/Item.h"
#include "core/data/JsonBinding.h"
#include "core/events/EventCenter.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "core/net/Request.h"
#include "core/net/Result.h"
#include "core/storage/LocalData.h"
#include "core/time/TimeExtenstion.h"
#include "game/ConfigModel.h"
#include "game/RoleModel.h"
#include "game/rules/role/Hero.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Time.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoleModelTest : public EngineTest {
protected:
    // The listeners are in place before the first push. That push gives the player the id 7, with
    // which the LocalData keys of these tests begin.
    RoleModelTest() {
        GameModel::Add<ConfigModel>();
        GameModel::Add<RoleModel>();
        GameModel::Init();
        model = &GameModel::Get<RoleModel>();
        TimeExtenstion::SetTimeOffset(kTestStart);
        UIManager::OnPopTip([this](const std::string& tip) { happened.push_back(tip); });
        EventCenter::AddListener(GameEvent::goldChange, {this, &RoleModelTest::OnGold});
        EventCenter::AddListener(GameEvent::itemChange, {this, &RoleModelTest::OnItem});
        Push(1101, R"({"playerId":"7"})");
    }

    // Wraps one change in a successful reply, such as
    // {"code":200,"data":[{"change":1101,"data":{...}}]}. The doubled braces are fmt's escapes for
    // single ones. The data goes in as it stands, so it must be JSON already.
    static Result Push(int change, std::string_view data) {
        const Request request("");
        return BaseController::Broadcast(
            fmt::format(R"({{"code":200,"data":[{{"change":{},"data":{}}}]}})", change, data), {}, &request);
    }
    static void Own(const std::vector<Hero>& heroes) { Push(2001, JsonBinding::ToText(heroes)); }

    static std::vector<int> Ids(const RoleModel::Heroes& heroes) {
        std::vector<int> ids;
        for (const auto& hero : heroes) ids.push_back(hero->sysId);
        return ids;
    }

    void OnGold() { happened.emplace_back("gold"); }
    // The sign and the time are part of the text: 5 more of item 6 at the start reads "6+5 at
    // 0.0".
    void OnItem(int sysId, int num) { happened.push_back(fmt::format("{}{:+} at {:.1f}", sysId, num, Time::Now())); }

    RoleModel* model;
};

TEST_F(RoleModelTest, ItemChangesAreAnnouncedInTurnWithVipExperienceFirst) {
    {
        // While lockAll is set the stock changes without an announcement: neither the 50 nor the 9
        // turns up in happened.
        const ScopedFlag quiet(model->lockAll);
        EXPECT_THAT(Push(1102, R"([{"sysId":1,"num":50},{"sysId":2,"num":9}])").items,
                    ElementsAre(Item{1, 50}, Item{2, 9}));
    }
    // The push carries new totals and the result holds the gains: item 1 goes from 50 to 150,
    // which is +100, and item 2 stays at 9 and drops out. A number sent as text counts too. Item 6
    // comes first although it was sent last.
    const Result result =
        Push(1102, R"([{"sysId":11,"num":3},{"sysId":1,"num":"150"},{"sysId":2,"num":9},{"sysId":6,"num":5}])");
    EXPECT_THAT(result.items, ElementsAre(Item{6, 5}, Item{1, 100}, Item{11, 3}));
    // The frames let the queue run out, since the announcements come 0.3 seconds apart.
    Frames(60);
    EXPECT_THAT(happened, ElementsAre("gold", "6+5 at 0.0", "1+100 at 0.3", "11+3 at 0.6"));
}

TEST_F(RoleModelTest, PushesUpdateHeldRecordsInPlaceAndShrugOffStrangers) {
    Own({{1, 1}});
    Push(2005, R"({"sysId":2,"endtime":5,"heroes":[1]})");
    // Both handles are taken before the later pushes, so they show the new values only if the
    // records are changed in place and not replaced.
    const auto hero = model->GetHero(1);
    const auto expedition = model->main.fubens.at("2");

    // The id 999, the bare 7 and the null must be passed over without a log entry, while the good
    // entries beside them still take effect: heroes 1 and 201, and item 4.
    Push(2001, R"([{"sysId":999,"star":1},7,{"sysId":1,"star":8,"live":1},{"sysId":201,"star":1}])");
    Push(1102, R"([null,{"sysId":999,"num":1},{"sysId":4,"num":2}])");
    Push(2005, R"({"sysId":2,"endtime":9})");
    Push(2017, R"({"id":3,"sysId":999,"num":1})");
    EXPECT_EQ(hero->GetTotalStar(), 15);
    EXPECT_EQ(expedition->endtime, 9);
    EXPECT_THAT((std::array{model->GetHeroNum(), model->ssrNum, model->normalNum, model->greenNum, model->pinkNum}),
                ElementsAre(2, 1, 1, 1, 1));
    EXPECT_EQ(model->GetItems().size(), 1U);
    EXPECT_EQ(model->GetStoreFreeGoodsNum(), 0);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(RoleModelTest, StoredHistoriesComeBackAndDamagedOnesReadAsNew) {
    // Sent as 9 then 4, stored as 4 then 9: the entries are sorted by i, and the fields that were
    // not sent are written as 0.
    Push(2016, R"([{"i":9,"s":1,"d":2,"p":3},{"i":4}])");
    // These are 101 results, 0 to 100. After the reload the front one is 1, so the oldest has been
    // dropped.
    for (int result = 0; result <= 100; ++result) model->SaveTableResults(result);
    EXPECT_EQ(LocalData::GetString("7试炼结果"), R"([{"i":4,"s":0,"d":0,"p":0},{"i":9,"s":1,"d":2,"p":3}])");
    model->OnLogined();
    EXPECT_EQ(model->tableResults.front(), 1);

    // Text that cannot be parsed must not stop the login: the histories come back empty, and a
    // team comes back with five zeros.
    for (const char* key : {"7试炼结果", "7转盘结果", "7心魔编队"}) LocalData::SetString(key, "[{damaged");
    model->OnLogined();
    EXPECT_TRUE(model->testResults.empty() && model->tableResults.empty());
    EXPECT_EQ(JsonBinding::ToText(model->GetBossTeams().at(1)), R"({"type":2,"heroes":[0,0,0,0,0]})");
}

TEST_F(RoleModelTest, TheRosterSortsAndFindsWhoCanRise) {
    Own({{1, 2}, {2, 28}, {3, 21, 1}, {40, 9}, {41, 9}, {201, 5}});
    // Order 1 goes by falling stars, 28, 21, 9, 9, 5, 2, and the tie between 40 and 41 goes to the
    // lower id.
    EXPECT_THAT(Ids(model->GetHeroes(1)), ElementsAre(2, 3, 40, 41, 201, 1));
    EXPECT_THAT(Ids(model->GetHeroes(2)), ElementsAre(3, 2, 1, 40, 41, 201));
    EXPECT_THAT(Ids(model->GetHeroes(3, true)), ElementsAre(40, 41, 2, 3, 1, 201));

    // Heroes 40 and 41 have equal stars, but there is an item 1040 and no 1041, and only 40 is
    // expected among those who can rise.
    Push(
        1102,
        R"([{"sysId":1001,"num":999},{"sysId":1002,"num":999},{"sysId":1040,"num":999},{"sysId":1201,"num":999},{"sysId":1,"num":99999}])");
    Push(1101, R"({"luckyStar":201})");
    EXPECT_THAT(Ids(model->GetUpStarHeroes(2)), ElementsAre(201, 40));
    EXPECT_THAT(Ids(model->GetUpStarHeroes(3)), ElementsAre(40, 201));
    EXPECT_EQ(RoleModel::GetHeroJbDesc(28, std::array{30}), "[color=#FE7E4F]No:30 张顺[/color]");
}

TEST_F(RoleModelTest, IdleIncomeCountsWholeMinutesUpToItsCeiling) {
    Own({{1, 1}, {40, 1}, {41, 2}, {203, 1}});
    Push(1101,
         fmt::format(
             R"({{"squad":[40,41],"squad2":[1],"changeTimeGold":3,"lastGetSquadTime":{0},"lastGetSquadTime2":{0}}})",
             kTestStart));
    // No whole minute has passed after 59 seconds, so only the 3 of changeTimeGold is there. The
    // next frame makes it 180 seconds, three minutes at 16 each: 3 + 48 = 51.
    Frame(59);
    EXPECT_EQ(model->CalcHandUp(), 3);
    Frame(121);
    EXPECT_EQ(model->CalcHandUp(), 3 + (5 + 6 + 5) * 3);
    // Three more days are 4320 minutes, yet the second squad's income stands at 720.
    Frame(3 * 86'400);
    EXPECT_EQ(model->CalcHandUp2(), 720);

    EXPECT_EQ(model->CalcFubenReward(0, std::array{40, 0}), "[color=#FEFE00]10(+5)金币[/color]");
    EXPECT_EQ(model->CalcFubenReward(-1, std::array{0, 0}), "[color=#2C7AD6]0钻石[/color]");
    EXPECT_EQ(model->CalcFubenReward(1, std::array{1, 40}),
              "[color=#FEFE00]300金币 [/color][color=#2C7AD6]60钻石[/color]");
}

TEST_F(RoleModelTest, TheDispatchChooserListsFreeHeroesBeforeBusyOnes) {
    Own({{1, 1}, {3, 1}, {4, 9}, {40, 20}, {41, 1}, {201, 1}});
    Push(1101, R"({"squad":[41],"fubens":{"2":{"sysId":2,"heroes":[3,201]}}})");
    const auto listed = [&](int target) {
        std::vector<int> free, busy;
        return model->GetHeroList(target, free, busy);
    };
    // Hero 41 is in the squad, and 3 and 201 are away on expedition 2, so they follow the free 1,
    // 40 and 4. The two squads below are offered different heroes, except for 201, who is offered
    // to both.
    EXPECT_THAT(listed(3), ElementsAre(1, 40, 4, 41, 3, 201));
    EXPECT_THAT(listed(RoleModel::kSquad), ElementsAre(40, 41, 201));
    EXPECT_THAT(listed(RoleModel::kSquad2), ElementsAre(4, 1, 3, 201));
}

TEST_F(RoleModelTest, BossTeamsAreCheckedInOrder) {
    model->GetBossTeams();
    EXPECT_TRUE(model->EditorTeam(0, {1, 2, 3, 4, 5}));
    // Each team gets one message, that of the first check it fails. The first team has both a
    // double and empty places, and the double is what is reported. The last is sound in itself,
    // but hero 5 already stands in team 0.
    for (const std::vector<int>& team :
         {std::vector{5, 5, 0, 0, 0}, {6, 7, 8, 9, 0}, {6, 7, 8, 9, 40}, {5, 6, 7, 8, 9}})
        EXPECT_FALSE(model->EditorTeam(1, team));
    EXPECT_THAT(happened, ElementsAre("请勿重复上阵", "必须上阵5位英雄", "三十六天罡与七十二地煞不能混合上阵",
                                      "已其其他编队上阵"));

    // The first team cannot move further up. If it wrapped round to the end, the move down after
    // it would not leave 1 to 5 in second place.
    model->MoveTeam(0, -1);
    model->MoveTeam(0, 1);
    EXPECT_THAT(LocalData::GetString("7心魔编队"),
                testing::StartsWith(R"([{"type":2,"heroes":[0,0,0,0,0]},{"type":2,"heroes":[1,2,3,4,5]})"));

    // Six heroes are enough to attack; with five of them listed as bad only 45 is left, which is
    // not.
    Own({{40, 1}, {41, 1}, {42, 1}, {43, 1}, {44, 1}, {45, 1}});
    EXPECT_TRUE(model->IsCanAttackBoss());
    Push(1101, R"({"bad":[40,41,42,43,44]})");
    EXPECT_FALSE(model->IsCanAttackBoss());
}

TEST_F(RoleModelTest, RewardsFallDueAtTheirExactMillisecond) {
    Own({{1, 1}});
    // The times are in milliseconds and no frame runs here, so now is still kTestStart. A time
    // equal to now is due and one a millisecond later is not. The ad ban has 65'000 ms left, which
    // is 1 minute 5 seconds.
    Push(1101,
         fmt::format(R"({{"lastDailyTime":{0},"lastTestTime":{0},"testScore":1,"lastWeekTime":{1},"ad_disable":{2}}})",
                     kTestStart, kTestStart + 1, kTestStart + 65'000));
    EXPECT_TRUE(model->HasDailyReward() && model->HasTestPoint());
    EXPECT_FALSE(model->HasWeekReward() || model->HasTestReward());
    EXPECT_EQ(model->GetAdDisableTime(), "[color=#FF0000]1分钟5秒[/color]后解封广告");
}

}  // namespace

}  // namespace tavrelle
