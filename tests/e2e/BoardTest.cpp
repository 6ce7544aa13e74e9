/*
 * Taps through the star board and the two luck boards of the running client and compares what they
 * show with the role and the replies. Edit changes the role behind a board, while FakeReply,
 * FakeRecords and tamper put other data in the reply; each comes before the tap that fetches the
 * list. A bare Take call drops what has gathered, so that the next expectation counts from there.
 */
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/JsonValue.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Wait.h"
#include "support/BattleTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BoardTest = BattleTest;

/// Longer than a ten-pull.
constexpr std::size_t kLongDraw = 40;
constexpr float kDesignWidth = 1080, kNearTheTop = 300;

TEST_F(BoardTest, ThePlayerClimbsTheStarBoardAndIsFoundThere) {
    Tap("Menu/rankBtn");
    Look("board-stars");
    EXPECT_EQ(Text("titleCom/rank") + Text("typeText") + Text("titleCom/num"), "1000+星数：0");
    Tap("myBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("暂未上榜!"));
    TakeRequests();
    for (const char* tab : {"rank1Btn", "rank2Btn", "rank3Btn", "rank4Btn"}) Tap(tab);
    // Four taps, three requests: the first tab is the one the board opened on, so only types 2 to
    // 4 are fetched.
    EXPECT_THAT(TakeRequests("/rank"),
                ElementsAre(R"(/rank/list {"type":2})", R"(/rank/list {"type":3})", R"(/rank/list {"type":4})"));
    EXPECT_EQ(Text("typeText") + Text("list/0/scoreText"), "十连数：320");

    Edit([](server::GameCall& call) { call.role.s_stone10 = 150; });
    Tap("Rank/backBtn");
    Tap("Menu/rankBtn");
    Tap("myBtn");
    Look("board-own-row", 2);
    // The rank on show counts from 1 and the list from 0, so rank 12 is row 11.
    const std::string row = fmt::format("Rank/list/{}", std::stoi(Text("titleCom/rank")) - 1);
    EXPECT_EQ(Page(row, "viewCtr"), 1);
    EXPECT_EQ(Text(row + "/scoreText"), "150");

    FakeReply("/rank/list", R"({"code":500,"message":"稍后再试"})");
    Tap("rank1Btn");
    // The board came back on its fourth tab, page 3, where it was left. A refused list changes
    // neither the page nor the rows.
    EXPECT_EQ(Page("Rank", "viewCtr"), 3);
    EXPECT_EQ(Text("typeText") + Text(row + "/scoreText"), "十连数：150");
}

TEST_F(BoardTest, BothLuckBoardsShowSixListsAndTheDrawsBehindThem) {
    Tap("Menu/cardBtn");
    for (const auto& [button, board] : {std::pair{"luckRankBtn", "LuckRank"}, {"unluckRankBtn", "UnLuckRank"}}) {
        Tap(button);
        std::set<std::string> leaders;
        for (const char* tab : {"rank1Btn", "rank2Btn", "rank3Btn", "rank11Btn", "rank13Btn", "rank12Btn"}) {
            Tap(tab);
            Wait(0.4F);
            leaders.insert(Text("list/0/idText") + ":" + Text("list/0/scoreText"));
        }
        // A tab that still showed another's list would repeat its leader and leave the set at 5.
        EXPECT_EQ(leaders.size(), 6U);
        Tap("helpBtn");
        Look(fmt::format("board-{}", board));
        Tap("list/7/lookBtn");
        Look(fmt::format("board-{}-draw", board));
        EXPECT_EQ(driver->Get("lookList/9").Scale(), Vec2(1));
        Tap(std::string(board) + "/backBtn");
    }
}

TEST_F(BoardTest, EachDrawBehindALuckBoardOpensAtItsFirstItem) {
    // Another server's draws may hold more than the popup shows at once.
    tamper = [](const server::Server::Request& request, server::Server::Reply& reply) {
        if (!request.path.starts_with("/luck/list")) return;
        auto body = JsonDataExtension::Parse(reply.body);
        for (JsonValue& record : (*body)["data"]) {
            for (JsonValue& row : record["data"]) {
                // A draw of ten gets 30 copies of its first item.
                for (std::size_t item = row["rs"].size(); item < kLongDraw; ++item) row["rs"].push_back(row["rs"][0]);
            }
        }
        reply.body = body->dump();
    };
    Tap("Menu/cardBtn");
    Tap("luckRankBtn");
    Tap("list/7/lookBtn");
    driver->Drag("lookList", {0, -2000});
    // Had the first item never left the view, the last check would pass without any reset.
    ASSERT_FALSE(Sees("lookList/0"));
    // A touch beside the popup closes it.
    driver->Touch({kDesignWidth / 2, kNearTheTop});
    Tap("list/6/lookBtn");
    EXPECT_TRUE(driver->CanTap("lookList/0"));
}

TEST_F(BoardTest, OddRowsAreDrawnWithWhatTheyHave) {
    // The first row has no name and a text for its score, the second a string for its id and a
    // rank past 1000, and the third is null.
    FakeRecords("/rank/list", R"({"change":1602,"data":{"k":-3}},{"change":1601,"data":[
        {"i":7,"k":-1,"v":"很多"},{"i":"8","k":1001,"n":"[size=200]好长好长好长好长好长好长的名字[/size]"},null]})");
    Tap("Menu/rankBtn");
    Look("board-odd");
    EXPECT_EQ(Text("list/0/nickNameText") + Text("list/0/scoreText"), "PID7很多");
    EXPECT_EQ(Text("list/1/rankText"), "1000+");
    EXPECT_THAT(Text("list/1/nickNameText"), testing::StartsWith("[size=200]"));

    // An object in place of the rows counts as an empty board, without a tip.
    FakeRecords("/rank/list", R"({"change":1601,"data":{"i":"1"}})");
    Tap("rank2Btn");
    Look("board-empty");
    EXPECT_FALSE(Sees("Rank/list/0"));
    EXPECT_THAT(TakeTips(), IsEmpty());
}

}  // namespace

}  // namespace tavrelle
