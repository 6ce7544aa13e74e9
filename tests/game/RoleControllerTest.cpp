/*
 * Checks what RoleController puts on the wire, by running the client against a scripted server
 * that records requests and returns set replies. The fixture starts the client, gives it a token
 * and throws away the requests of the start. A test then makes a call, lets the client settle and
 * takes the first request recorded. The tests cover path, body and headers of the plain calls, the
 * signature of the advert calls, and how often the coupon poll asks.
 */
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <httplib.h>

#include "core/data/Crypto.h"
#include "core/data/JsonValue.h"
#include "core/net/BaseController.h"
#include "core/net/Result.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/run/Wait.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using testing::MatchesRegex;

// A base of its own, so that the server can be built before GameTest. Bases are built in the order
// in which they are listed and destroyed in reverse, so the server also outlives the client that
// talks to it.
struct WithServer {
    ScriptedServer remote;
};

class RoleControllerTest : protected WithServer, public GameTest {
protected:
    RoleControllerTest() {
        // The address has to be set before Start, which launches the client with these options.
        options.server = remote.Url();
        Start();
        Wait(1);
        // Three parts separated by dots, because the advert signature uses the last one, "ccc".
        BaseController::SetAccessToken("aaa.bbb.ccc");
        // Drops what the client sent while starting; otherwise Sent would return one of those
        // requests first.
        remote.TakeRequests();
    }

    // Returns the oldest request since the last take and discards any others. If nothing was sent,
    // at() throws and the test fails there.
    httplib::Request Sent() {
        driver->Settle();
        return remote.TakeRequests().at(0);
    }
};

TEST_F(RoleControllerTest, EveryCallSendsItsPathAndBody) {
    using R = RoleController;
    struct Case {
        // Kept as functions, so that nothing is sent while the table is built and each call is
        // made on its own in the loop.
        std::function<Task<Result>()> call;
        std::string path, body = "";
    };
    // Paths are compared letter by letter, and both /role and /Role occur, so the case has to be
    // kept as it is. Not every argument is sent: LuckyDraw(3, false) sends only the number. A call
    // listed without a body must send an empty one.
    const std::vector<Case> cases{
        {[] { return R::Init("t", "o"); }, "/role/init", R"({"token":"t","openId":"o"})"},
        {[] { return R::InitQuick("o"); }, "/role/initQuick", R"({"openId":"o"})"},
        {[] { return R::ChangeName("宋江"); }, "/Role/changeName", R"({"name":"宋江"})"},
        {[] { return R::ChangeNameByWeChat("n", "c"); }, "/Role/changeNameByWeChat", R"({"name":"n","code":"c"})"},
        {[] { return R::GetCode("c"); }, "/Role/getCode", R"({"code":"c"})"},
        {[] { return R::AddResource(1, 2); }, "/role/addResource", R"({"sysId":1,"num":2})"},
        {R::GetAdFree, "/role/getAdFree"},
        {R::UseAdScript, "/role/useAdScript"},
        {R::MakeUp, "/role/makeUp"},
        {R::GetAdStoneReward, "/Role/getAdStoneReward"},
        {R::FreshWee6, "/role/freshWee6"},
        {R::FreshVip, "/role/freshVip"},
        {R::GetDailyReward, "/Role/getDailyReward"},
        {R::FreshLuckyStarMonday, "/Role/freshLuckyStarMonday"},
        {[] { return R::LuckyDraw(3, false); }, "/Role/luckyDraw", R"({"sysId":3})"},
        {[] { return R::GetTask(1); }, "/Role/getTask", R"({"sysId":1})"},
        {R::FreshHotHero, "/role/freshHotHero"},
        {R::FreshLuckyStar, "/Role/freshLuckyStar"},
        {[] { return R::SelectLuckyStar(1); }, "/Role/selectLuckyStar", R"({"sysId":1})"},
        {[] { return R::HeroUpStar(1); }, "/Role/heroUpStar", R"({"sysId":1})"},
        {[] { return R::HeroReLive(1); }, "/Role/heroReLive", R"({"sysId":1})"},
        {[] {
             // Empty places are left out here: {3,0,7,0,0} is sent as [3,7], and a team of zeros
             // alone as an empty array.
             return R::FubenSend(5, {3, 0, 7, 0, 0});
         },
         "/Role/fubenSend", R"({"sysId":5,"heroes":[3,7]})"},
        {[] { return R::FubenSend(5, {0}); }, "/Role/fubenSend", R"({"sysId":5,"heroes":[]})"},
        {[] { return R::SpeedUp(1, 11); }, "/Role/speedUp", R"({"sysId":1,"itemId":11})"},
        {[] { return R::SpeedUpAll(1, 11); }, "/Role/speedUpAll", R"({"sysId":1,"itemId":11})"},
        {[] { return R::GetFuben(1, true); }, "/Role/getFuben", R"({"sysId":1,"ad":true})"},
        {[] {
             // Unlike in FubenSend, the zeros are sent, so each hero keeps its position in the
             // squad.
             return R::ChangeSquad({0, 0, 0, 0, 0});
         },
         "/Role/changeSquad", R"({"heroes":[0,0,0,0,0]})"},
        {[] {
             return R::ChangeSquad2({1, 0});
         },
         "/Role/changeSquad2", R"({"heroes":[1,0]})"},
        {[] { return R::GetHandUp(false); }, "/Role/getHandUp", R"({"ad":false})"},
        {[] { return R::GetHandUp2(true); }, "/Role/getHandUp2", R"({"ad":true})"},
        {R::GetQuickHandUp, "/Role/getQuickHandUp"},
        {R::GetQuickHandUp2, "/Role/getQuickHandUp2"},
        {R::GetBalloon, "/Role/getBalloon"},
        {[] { return R::GetBalloonReward(true); }, "/Role/getBalloonReward", R"({"ad":true})"},
        {[] { return R::GetWeek(false); }, "/Role/getWeek", R"({"ad":false})"},
        {[] { return R::GetAchievement(1); }, "/Role/getAchievement", R"({"sysId":1})"},
        {[] { return R::GetNoticeReward(1); }, "/Role/getNoticeReward", R"({"sysId":1})"},
        {R::GetNoticeRewards, "/Role/getNoticeRewards"},
        {R::FreshBoss, "/Role/freshBoss"},
        {[] { return R::SelectBoss(1); }, "/Role/selectBoss", R"({"sysId":1})"},
        {[] {
             // Here too the zero stays in the list, as it does for the five teams of
             // AllChallengeBoss.
             return R::ChallengeBoss({1, 0});
         },
         "/Role/challengeBoss", R"({"heroes":[1,0]})"},
        {[] { return R::AllChallengeBoss({1}, {2}, {3}, {0}, {}); }, "/Role/allChallengeBoss",
         R"({"heroes1":[1],"heroes2":[2],"heroes3":[3],"heroes4":[0],"heroes5":[]})"},
        {[] { return R::ResetBossTeam(2); }, "/Role/resetBossTeam", R"({"type":2})"},
        {R::GetTest, "/Role/getTest"},
        {R::ChallengeTest, "/Role/challengeTest"},
        {R::ResetTestNum, "/Role/resetTestNum"},
        {[] {
             return R::ChallengeNumber({1, 2});
         },
         "/Role/challengeNumber", R"({"heroes":[1,2]})"},
        {[] { return R::BuyGoods(4, 1); }, "/Role/buyGoods", R"({"id":4,"num":1})"},
        {[] { return R::OpenHeroGift(21, 2, 6); }, "/Role/openHeroGift", R"({"sysId":21,"num":2,"heroSysId":6})"},
        {[] { return R::OpenTableGift(31, 2, 6); }, "/Role/openTableGift", R"({"sysId":31,"num":2,"tableSysId":6})"},
        {R::GetTableReward, "/Role/getTableReward"},
        {R::ResetTableRewards, "/Role/resetTableRewards"},
    };
    for (const auto& [call, path, body] : cases) {
        // The returned task is dropped, and the request must go out all the same.
        call();
        // Read before Sent, which lets the client settle: by then the reply has come and the
        // overlay may be gone.
        const bool showsOverlay = Sees(ComName::Loading);
        const httplib::Request sent = Sent();
        // One string holds method, path and body, so a failure shows all three. Without a body it
        // ends in a space on both sides, as in "POST /role/makeUp ".
        EXPECT_EQ(sent.method + " " + sent.target + " " + sent.body, "POST " + path + " " + body);
        EXPECT_EQ(sent.get_header_value("Content-Type"), "application/json;charset=utf-8");
        // The two login calls, init and initQuick, must go without a token even though one is set.
        // A header that is absent reads as an empty string.
        EXPECT_EQ(sent.get_header_value("Authorization"), path.starts_with("/role/init") ? "" : "Bearer aaa.bbb.ccc")
            << path;
        // These two calls run without the loading overlay; a new call of that kind has to be added
        // to the condition.
        EXPECT_EQ(showsOverlay, path != "/role/getAdFree" && path != "/Role/luckyDraw") << path;
    }
}

TEST_F(RoleControllerTest, TheAdvertCallsAreSigned) {
    // Set by hand because no login takes place here; it comes back as user_id in both requests.
    Model().main.playerId = "7";
    RoleController::MakeUpNew();
    const std::string body = Sent().body;
    // The pattern must match the whole body, so it also fixes the order of the fields and that the
    // amount is a number and not a string. The transaction id differs from call to call, so only
    // its form can be checked: 32 hex digits, and 64 for the signature.
    EXPECT_THAT(
        body,
        MatchesRegex(
            R"(\{"user_id":"7","trans_id":"[0-9a-f]{32}","reward_name":"广告补偿","reward_amount":1,"sign":"[0-9a-f]{64}"\})"));
    // The expected signature is computed from the transaction id that was really sent. Key, id and
    // the last part of the token are joined by colons and hashed, so a change in their order or
    // separator breaks the match.
    const JsonValue fields = JsonValue::parse(body);
    // As the server works it out.
    EXPECT_EQ(
        fields["sign"],
        Crypto::Hex(Crypto::Sha256("development-only-advert-key:" + fields["trans_id"].get<std::string>() + ":ccc")));

    // The same fields, but as a GET with the query in the address. The name is percent-encoded
    // UTF-8, three bytes to each of its four characters.
    RoleController::VerifyClient();
    const httplib::Request sent = Sent();
    EXPECT_THAT(sent.method + " " + sent.target,
                MatchesRegex("GET "
                             "/Ad/"
                             "verifyClient\\?user_id=7&trans_id=[0-9a-f]{32}&reward_name=%E5%B9%BF%E5%91%8A%E5%A5%96%"
                             "E5%8A%B1&reward_amount=1&sign=[0-9a-f]{64}"));
}

// An accepted reply without data means that the coupon is not there yet, so the client asks again,
// three times at most. An error code ends the poll after one request, and so does a reply that
// brings a resource.
TEST_F(RoleControllerTest, TheCouponPollAsksUpToThreeTimes) {
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {R"({"code":200})", 3},
        {R"({"code":500})", 1},
        {R"({"code":200,"data":{"change":1102,"data":[{"sysId":7,"num":1}]}})", 1}};
    for (const auto& [reply, requests] : cases) {
        int callbacks = 0;
        remote.Answer(200, reply);
        RoleController::TryGetAdFree([&] { ++callbacks; });
        EXPECT_TRUE(Sees(ComName::Loading));
        // Long enough for all three requests of the first case, pauses included.
        Wait(1.1F);
        // Taking the requests also empties the record, so the next case counts from zero.
        EXPECT_EQ(remote.TakeRequests().size(), requests);
        // The callback comes exactly once however the poll ends, be it with the coupon, an error
        // or no more tries, so a caller can rely on it to go on.
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(Sees(ComName::Loading));
    }
}

}  // namespace

}  // namespace tavrelle
