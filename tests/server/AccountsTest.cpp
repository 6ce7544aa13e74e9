#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/Crypto.h"
#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "support/Fixtures.h"
#include "support/ServerTest.h"

namespace tavrelle::server {

namespace {

class AccountsTest : public ServerTest {
protected:
    std::string Signed(const std::string& transId, const std::string& key = "development-only-advert-key") const {
        const std::string text = key + ":" + transId + ":" + token.substr(token.rfind('.') + 1);
        return JsonValue{{"user_id", playerId}, {"trans_id", transId}, {"sign", Crypto::Hex(Crypto::Sha256(text))}}
            .dump();
    }

    void ExpectStatuses(const std::vector<std::tuple<std::string, std::string, int>>& calls) {
        for (const auto& [path, body, status] : calls) EXPECT_EQ(Status(path, body), status) << path << " " << body;
    }
};

TEST_F(AccountsTest, TheUserCentreChecksEveryPasswordAndBindsOnce) {
    ExpectStatuses({
        {"/user/register", R"({"phone":"player-one","password":"A"})", 40001},
        {"/user/login", R"({"account":"nobody","password":"A"})", 40002},
        {"/user/regAndLogin", R"({"account":"player-one","password":"A"})", 40003},
        {"/user/resetPassword", R"({"phone":"player-one","password":"A","newPassword":"A"})", 40003},
        {"/user/vregister", R"({"account":"visitor","password":"V"})", 200},
        {"/user/accountBind", R"({"account":"mine","password":"M","account3":"visitor","password3":"X"})", 40003},
        {"/user/accountBind", R"({"account":"player-one","password":"M","account3":"visitor","password3":"V"})", 40001},
        {"/user/accountBind", R"({"account":"mine","password":"M","account3":"visitor","password3":"V"})", 200},
        {"/user/accountBind", R"({"account":"again","password":"M","account3":"visitor","password3":"V"})", 40004},
        {"/user/getRegisterCode", R"({"phone":"1"})", 4002},
        {"/User/validateUser", "", 4002},
    });
    EXPECT_EQ(Post("/user/getAccountType", R"({"account":"visitor"})")["data"].dump(), R"({"type":2})");
    EXPECT_EQ(Post("/update/checkUpdate", R"({"id":7})")["data"].dump(), R"({"version":"1.1.28","url":""})");
}

TEST_F(AccountsTest, AnAccountOfSixtyFourCharactersInAnyScriptCanRegisterAndLogIn) {
    std::string chinese, emoji;
    for (int i = 0; i < 64; ++i) chinese += "宋", emoji += "\U0001F600";
    const std::string older(128, 'o');
    Edit([&](server::GameCall& call) {
        call.database.Execute("INSERT INTO accounts VALUES (?, ?, 'older-open-id', 2)", older,
                              call.secrets.HashPassword("P"));
    });
    const auto body = [](std::string_view field, const std::string& account) {
        return JsonValue{{field, account}, {"password", "P"}}.dump();
    };
    ExpectStatuses({{"/user/register", body("phone", chinese), 200},
                    {"/user/login", body("account", chinese), 200},
                    {"/user/regAndLogin", body("account", emoji), 200},
                    {"/user/login", body("account", emoji), 200},
                    {"/user/login", body("account", older), 200},
                    {"/user/regAndLogin", body("account", older), 200}});
    for (const auto& [path, field] :
         {std::pair{"/user/register", "phone"}, {"/user/regAndLogin", "account"}, {"/user/vregister", "account"}}) {
        EXPECT_EQ(Post(path, body(field, chinese + "江"))["message"], "账号不能超过64个字符") << path;
    }
}

TEST_F(AccountsTest, APasswordChangeEndsTheSessionsOpenedBeforeIt) {
    const auto logIn = [this](const std::string& password) {
        return Post("/user/login", JsonValue{{"account", "player-one"}, {"password", password}}.dump())["data"];
    };
    const auto init = [this](const JsonValue& user) {
        return Post("/role/init", JsonValue{{"token", user["token"]}, {"openId", user["openId"]}}.dump());
    };
    const JsonValue earlierUser = logIn("0123456789ABCDEF");
    const std::string earlierGame = token;
    LogIn("player-two");
    const std::string otherGame = token;

    token = earlierGame;
    ExpectStatuses({{"/user/resetPassword",
                     R"({"phone":"player-one","password":"0123456789ABCDEF","newPassword":"FEDCBA9876543210"})", 200},
                    {"/role/getAdFree", "", 401}});
    EXPECT_EQ(init(earlierUser)["statusCode"], 401);

    const JsonValue reply = init(logIn("FEDCBA9876543210"));
    token = Pushed(reply, GameEvent::tokenChange);
    EXPECT_NE(token, earlierGame);
    EXPECT_EQ(Status("/role/getAdFree"), 200);
    token = otherGame;
    EXPECT_EQ(Status("/role/getAdFree"), 200);
}

TEST_F(AccountsTest, ASecondPasswordChangeEndsTheSessionsOpenedSinceTheFirst) {
    const auto change = [this](const std::string& from, const std::string& to) {
        return Status("/user/resetPassword",
                      JsonValue{{"phone", "player-one"}, {"password", from}, {"newPassword", to}}.dump());
    };
    const auto logIn = [this](const std::string& password) {
        const JsonValue user =
            Post("/user/login", JsonValue{{"account", "player-one"}, {"password", password}}.dump())["data"];
        const JsonValue reply =
            Post("/role/init", JsonValue{{"token", user["token"]}, {"openId", user["openId"]}}.dump());
        token = Pushed(reply, GameEvent::tokenChange);
        return user;
    };
    ASSERT_EQ(change("0123456789ABCDEF", "FEDCBA9876543210"), 200);
    const JsonValue between = logIn("FEDCBA9876543210");
    const std::string betweenGame = token;
    ASSERT_EQ(Status("/role/getAdFree"), 200);

    ASSERT_EQ(change("FEDCBA9876543210", "00112233445566FF"), 200);
    EXPECT_EQ(Status("/role/getAdFree"), 401);
    EXPECT_EQ(
        Post("/role/init", JsonValue{{"token", between["token"]}, {"openId", between["openId"]}}.dump())["statusCode"],
        401);

    logIn("00112233445566FF");
    EXPECT_NE(token, betweenGame);
    EXPECT_EQ(Status("/role/getAdFree"), 200);
}

TEST_F(AccountsTest, ANameBelongsToOnePlayerAtATime) {
    ExpectStatuses({{"/Role/changeName", R"({"name":"宋"})", 400},
                    {"/Role/changeName", R"({"name":"宋\n江"})", 400},
                    {"/Role/changeName", R"({"name":"宋江"})", 200},
                    {"/Role/changeName", R"({"name":"及时雨"})", 200}});
    EXPECT_EQ(Held(Res::kJade), 200);
    LogIn("player-two");
    ExpectStatuses(
        {{"/Role/changeName", R"({"name":"及时雨"})", 4009}, {"/Role/changeName", R"({"name":"宋江"})", 200}});
}

TEST_F(AccountsTest, ANameIsReadAsItIsOrRefused) {
    Post("/Role/changeName", R"({"name":"宋江"})");
    LogIn("player-two");
    SetItem(Res::kJade, 1000);
    const std::vector<std::pair<std::string, std::string>> names{
        {"\u200B\u200B", "名字不能含有看不见的字符"},
        {"宋\u200B江", "名字不能含有看不见的字符"},
        {"\u202E江宋", "名字不能含有看不见的字符"},
        {"\uFEFF宋江", "名字不能含有看不见的字符"},
        {"宋\u2028江", "名字不能含有看不见的字符"},
        {"宋\u2029江", "名字不能含有看不见的字符"},
        {"宋\u00AD江", "名字不能含有看不见的字符"},
        {"宋江\U000E0041", "名字不能含有看不见的字符"},
        {"宋\u0085江", "名字不能含有看不见的字符"},
        {"宋 江", "名字不能含有空白"},
        {"宋\t江", "名字不能含有空白"},
        {"宋江\u3000", "名字不能含有空白"},
        {"宋江\u00A0", "名字不能含有空白"},
        {"宋\u200A江", "名字不能含有空白"},
        {"\u2007宋江", "名字不能含有空白"},
        {"宋\u1680江", "名字不能含有空白"},
        {"宋\u202F江", "名字不能含有空白"},
        {"宋\u205F江", "名字不能含有空白"},
        {"\u3000\u3000", "名字不能含有空白"},
        {"宋江\u3164", "名字不能含有空白"},
        {"\u115F宋江", "名字不能含有空白"},
        {"宋\uFFA0江", "名字不能含有空白"},
        {"宋江\u2800", "名字不能含有空白"},
        {"\u0301\u0301", "名字不能只有空白"},
        {"\u20DD\u0903", "名字不能只有空白"},
        {"\uE000\uF8FF", "名字不能只有空白"},
        {"\U000F0000\U0010FFFD", "名字不能只有空白"},
        {"\uFE0F\U000E0100", "名字不能只有空白"},
        {"\uE000\u0301\U000E0100", "名字不能只有空白"},
        {"宋江", "名字已被使用"},
        {"Zoe\u0308", ""},
        {"Zoë", ""},
        {"أحمد", ""},
        {"ＳＯＮＧ", ""},
        {"宋\u0301江", ""},
    };
    for (const auto& [name, refusal] : names) {
        const JsonValue reply = Post("/Role/changeName", JsonValue{{"name", name}}.dump());
        EXPECT_EQ(reply.value("message", ""), refusal) << name;
    }
    EXPECT_EQ(State().main.playerName, "宋\u0301江");
}

TEST_F(AccountsTest, ASignedCallCountsOnceAndOnlyWithTheKey) {
    ExpectStatuses({
        {"/Ad/verifyClient", Signed("t1", "guess"), 400},
        {"/Ad/verifyClient", Signed("t1"), 200},
        {"/Ad/verifyClient", Signed("t1"), 409},
        {"/role/makeUpNew", Signed("t1"), 409},
        {"/role/makeUpNew", Signed("t2"), 200},
        {"/role/makeUp", "", 200},
        {"/role/makeUpNew", Signed("t3"), 200},
        {"/role/makeUpNew", Signed("t4"), 5041},
    });
    EXPECT_EQ(Pushed(Post("/role/getAdFree"), GameEvent::itemsChange).dump(),
              R"([{"sysId":6,"num":10},{"sysId":7,"num":4}])");
    PassTime(kDay);
    EXPECT_EQ(Status("/role/makeUpNew", Signed("t4")), 200);
}

TEST_F(AccountsTest, AnAdvertsReportLeavesTheNewDayAndWeekToACallOfTheClient) {
    Post("/Role/luckyDraw", R"({"sysId":1})");
    PassTime(7 * kDay);
    EXPECT_EQ(Status("/Ad/verifyClient", Signed("t1")), 200);
    const JsonValue role = Pushed(Post("/role/getAdFree"), GameEvent::roleChange);
    for (const char* field : {"lastWee6Time", "luckys", "goodsMap", "nextFreshStar"})
        EXPECT_TRUE(role.contains(field)) << field;
    EXPECT_EQ(Held(Res::kCoupon), 1);
}

TEST_F(AccountsTest, TheThirdScriptReportOfADayBansAdvertsForAnHour) {
    ExpectStatuses({{"/role/useAdScript", "", 200},
                    {"/role/useAdScript", "", 200},
                    {"/Ad/verifyClient", Signed("t1"), 200},
                    {"/role/useAdScript", "", 200},
                    {"/Ad/verifyClient", Signed("t2"), 4002}});
    PassTime(kHour);
    EXPECT_EQ(Status("/Ad/verifyClient", Signed("t2")), 200);
}

TEST_F(AccountsTest, NoRewardIsPaidTwiceUnearnedOrWithoutItsCoupon) {
    ExpectStatuses({
        {"/Role/getCode", R"({"code":"LIANGSHAN"})", 5001},
        {"/Role/getAdStoneReward", "", 4000},
        {"/Role/getWeek", R"({"ad":true})", 4000},
        {"/Role/getBalloon", "", 200},
        {"/Role/getBalloonReward", R"({"ad":false})", 5012},
        {"/Role/getAchievement", R"({"sysId":999})", 5027},
        {"/Role/getAchievement", R"({"sysId":9})", 5029},
        {"/Role/getNoticeReward", R"({"sysId":2})", 409},
        {"/email/getEmails", R"({"emailIds":["1","1"]})", 409},
        {"/email/getEmails", R"({"emailIds":["1","2"]})", 404},
        {"/email/getEmails", R"({"emailIds":[1]})", 400},
        {"/email/readEmails", R"({"emailIds":["1"]})", 200},
        {"/email/deleteEmails", R"({"emailIds":["1"]})", 409},
    });
    EXPECT_EQ(Held(Res::kGold), 12'000);

    SetHeroes({{1, 1}});
    const std::vector<std::tuple<std::string, std::string, int>> claims{
        {"/Role/getCode", R"({"code":"LIANGSHAN108"})", 5002},
        {"/Role/getDailyReward", "", 5003},
        {"/Role/getWeek", R"({"ad":false})", 5012},
        {"/Role/getAchievement", R"({"sysId":9})", 5028},
        {"/Role/getNoticeReward", R"({"sysId":1})", 409},
        {"/Role/getNoticeRewards", "", 409},
        {"/email/getEmails", R"({"emailIds":["1"]})", 409},
    };
    for (const auto& [path, body, refusal] : claims) ExpectStatuses({{path, body, 200}, {path, body, refusal}});
    PassTime(18 * kHour);
    ExpectStatuses({{"/Role/getDailyReward", "", 200}, {"/Role/getWeek", R"({"ad":true})", 200}});
}

}  // namespace

}  // namespace tavrelle::server
