/*
 * Checks rules of the server that cut across single game calls: who may call, how bad or oversized
 * input is refused, and what holds when requests overlap, the day turns or the server restarts.
 * Most tests post a request through the fixture, then compare the reply with the state behind it.
 */
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <httplib.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/storage/FileExtensiton.h"
#include "server/HttpServer.h"
#include "server/Server.h"
#include "support/Fixtures.h"
#include "support/ServerTest.h"

namespace tavrelle::server {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using FrameTest = ServerTest;

TEST_F(FrameTest, EveryGameCallNeedsATokenThatThisServerIssuedForTheGame) {
    const std::string genuine = token;
    const std::string ofUserCentre =
        Post("/user/login", R"({"account":"player-one","password":"0123456789ABCDEF"})")["data"]["token"];
    LogIn("player-two");
    // Joins the last part of the first player's token to the player id in use after the second
    // login. That part must therefore not be valid for just any id.
    const std::string borrowed = "game." + playerId + genuine.substr(genuine.rfind('.'));
    for (const std::string& path : backend->Paths()) {
        const bool isOpen = path.starts_with("/user/") || path.starts_with("/User/") || path.starts_with("/update/") ||
                            path.starts_with("/role/init");
        for (const std::string& bad : {std::string(), borrowed, ofUserCentre}) {
            if (!isOpen) EXPECT_EQ(backend->Handle({path, "", "Bearer " + bad}).httpStatus, 401) << path;
        }
    }
    EXPECT_EQ(Status("/role/init", JsonValue{{"token", ofUserCentre}, {"openId", "someone else"}}.dump()), 401);
    EXPECT_EQ(Status("/role/initQuick", R"({"openId":"anyone"})"), 403);
}

TEST_F(FrameTest, BadInputIsRefusedWithAMessageAndChangesNothing) {
    const JsonValue before = JsonBinding::Write(State().main);
    // 4294967298 is 2^32 + 2, so an id cut down to 32 bits would pass for 2.
    for (const char* body : {"not JSON", "[]", "{}", R"({"sysId":"2"})", R"({"sysId":-2})", R"({"sysId":2.5})",
                             R"({"sysId":4294967298})", R"({"sysId":99})"}) {
        const JsonValue reply = Post("/Role/luckyDraw", body);
        EXPECT_NE(reply["statusCode"], 200) << body;
        EXPECT_NE(reply["message"], "") << body;
    }
    SetHeroes({{1, 1}});
    SetItem(Res::SoulOf(1), 99);
    SetItem(Res::kDiamond, 0);
    EXPECT_EQ(Post("/Role/heroUpStar", R"({"sysId":1})")["message"], "钻石不足");
    EXPECT_EQ(Held(Res::SoulOf(1)), 99) << "The souls were spent before the refusal, and must be back.";
    // The snapshot predates the setup edits above, so this holds only while hero and item edits
    // leave main alone.
    EXPECT_EQ(JsonBinding::Write(State().main), before);
}

TEST_F(FrameTest, GrantsAreClosedByDefaultAndAmountsStopAtTheLargestThatFits) {
    // The second grant would overflow a 32-bit int. The sum is read after the restart, so it must
    // also have been stored.
    for (int i = 0; i < 2; ++i) Post("/role/addResource", R"({"sysId":1,"num":2147483647})");
    backend.Restart(false);
    EXPECT_EQ(Held(Res::kGold), 2'147'483'647);
    EXPECT_EQ(Status("/role/addResource", R"({"sysId":2,"num":1})"), 4002);
}

TEST_F(FrameTest, RequestsAtOnceCannotSpendAThingTwice) {
    // 90 jade pays for three draws at 30 each, so five of the eight must be refused.
    SetItem(Res::kJade, 3 * 30);
    std::atomic<int> successes = 0;
    {
        // Leaving the block joins the threads, so the counts below are read after the last reply.
        std::vector<std::jthread> players;
        for (int i = 0; i < 8; ++i)
            players.emplace_back([&] { successes += Status("/Role/luckyDraw", R"({"sysId":7})") == 200; });
    }
    EXPECT_EQ(successes, 3);
    EXPECT_EQ(Held(Res::kJade), 0);
}

TEST_F(FrameTest, TheDayTurnsAtSixAndPasswordsAreNotKept) {
    Post("/Role/luckyDraw", R"({"sysId":1})");
    // From noon, 18 hours less a millisecond is 05:59:59.999, still the old day; one more makes it
    // 06:00.
    PassTime(18 * kHour - 1);
    EXPECT_EQ(State().GetDrawNum(1), 1);
    PassTime(1);
    const JsonValue role = Pushed(Post("/role/freshWee6"), GameEvent::roleChange);
    EXPECT_EQ(role["luckys"], JsonValue::object());
    // Noon plus 42 hours is 06:00 two days on: the coming turn, not the one just passed.
    EXPECT_EQ(role["lastWee6Time"], kTestStart + 42 * kHour);

    for (const auto& file : std::filesystem::directory_iterator(backend.folder.Path()))
        EXPECT_THAT(FileExtensiton::ReadAllBytes(file), testing::Not(HasSubstr("0123456789ABCDEF")));
}

TEST_F(FrameTest, HttpRefusesAnOversizedBodyAndATakenPort) {
    // Port 0 lets the system pick a free one, which the second listener then asks for.
    const HttpServer http(*backend, 0);
    const auto reply = httplib::Client(http.Url()).Post("/user/login", std::string(100'000, ' '), "application/json");
    EXPECT_THAT(reply->body, HasSubstr(R"({"statusCode":413,"message":"请求内容过大")"));
    EXPECT_THAT([&] { HttpServer second(*backend, http.Port()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen on port")));
    // /dev/null is no folder, so nothing can be created beneath it.
    EXPECT_THAT([&] { Server unusable({.dataFolder = "/dev/null/data"}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot keep data in /dev/null/data")));
}

}  // namespace

}  // namespace tavrelle::server
