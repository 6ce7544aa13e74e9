/*
 * Calls the server's routes for accounts, names, adverts and rewards with JSON bodies and checks
 * the status, the message or the pushed changes. The fixture holds one current token, which LogIn
 * replaces; tests that switch between players or sessions save it and put it back. Calls in a
 * table run in order against the same state, so a row often depends on those before it. Time moves
 * only where a test passes it, which is how daily limits, bans and new days are reached.
 */
#include <cstdint>
#include <ios>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <utf8.h>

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
    // Builds the body of a signed call for whoever is logged in at that moment: both the player's
    // id and the end of the token go into it, so a body made before a change of login does not fit
    // the new session.
    std::string Signed(const std::string& transId, const std::string& key = "development-only-advert-key") const {
        // The text to be hashed is the key, the transaction id and the part of the token after its
        // last dot, joined by colons. A token without a dot would go in whole, as rfind then gives
        // npos and adding one makes it 0.
        const std::string text = key + ":" + transId + ":" + token.substr(token.rfind('.') + 1);
        return JsonValue{{"user_id", playerId}, {"trans_id", transId}, {"sign", Crypto::Hex(Crypto::Sha256(text))}}
            .dump();
    }

    // Runs the calls from first to last and goes on after a mismatch, so one wrong status early on
    // can bring others after it.
    void ExpectStatuses(const std::vector<std::tuple<std::string, std::string, int>>& calls) {
        for (const auto& [path, body, status] : calls) EXPECT_EQ(Status(path, body), status) << path << " " << body;
    }
};

// player-one exists already, so registering it again is refused, and logging in or resetting with
// the wrong password fails. The visitor is made in the fifth row; binding it then fails on a wrong
// password and on a name that is taken before it succeeds. The same visitor can't be bound a
// second time, even to a free name.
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
    // The visitor's old name still finds the account after it has been bound.
    EXPECT_EQ(Post("/user/getAccountType", R"({"account":"visitor"})")["data"].dump(), R"({"type":2})");
    EXPECT_EQ(Post("/update/checkUpdate", R"({"id":7})")["data"].dump(), R"({"version":"1.1.28","url":""})");
}

// The limit counts characters and not bytes: 64 of the Chinese character take 192 bytes and 64
// emoji take 256, and both must pass.
TEST_F(AccountsTest, AnAccountOfSixtyFourCharactersInAnyScriptCanRegisterAndLogIn) {
    std::string chinese, emoji;
    for (int i = 0; i < 64; ++i) chinese += "宋", emoji += "\U0001F600";
    // Twice the limit, for an account made before the limit applied.
    const std::string older(128, 'o');
    Edit([&](server::GameCall& call) {
        // Written straight into the database, since registration would refuse a name of this
        // length. The password is hashed with the server's own function, so that logging in can
        // check it.
        call.database.Execute("INSERT INTO accounts VALUES (?, ?, 'older-open-id', 2)", older,
                              call.secrets.HashPassword("P"));
    });
    const auto body = [](std::string_view field, const std::string& account) {
        return JsonValue{{field, account}, {"password", "P"}}.dump();
    };
    // regAndLogin is used both ways: it creates the emoji account, which is then logged in to, and
    // it merely logs in to the older one. The length is therefore no obstacle to an account that
    // exists.
    ExpectStatuses({{"/user/register", body("phone", chinese), 200},
                    {"/user/login", body("account", chinese), 200},
                    {"/user/regAndLogin", body("account", emoji), 200},
                    {"/user/login", body("account", emoji), 200},
                    {"/user/login", body("account", older), 200},
                    {"/user/regAndLogin", body("account", older), 200}});
    // Each of the three routes that can create an account must refuse the 65th character.
    for (const auto& [path, field] :
         {std::pair{"/user/register", "phone"}, {"/user/regAndLogin", "account"}, {"/user/vregister", "account"}}) {
        EXPECT_EQ(Post(path, body(field, chinese + "江"))["message"], "账号不能超过64个字符") << path;
    }
}

// Two kinds of token are at stake: the one the user centre gives at login and the game's own, for
// which it is exchanged at /role/init. A new password must end both, and only for the account it
// belongs to.
TEST_F(AccountsTest, APasswordChangeEndsTheSessionsOpenedBeforeIt) {
    const auto logIn = [this](const std::string& password) {
        return Post("/user/login", JsonValue{{"account", "player-one"}, {"password", password}}.dump())["data"];
    };
    // Exchanges a login for a game session. The whole reply is returned, because a refusal is read
    // from its status code and the new token from its pushed events.
    const auto init = [this](const JsonValue& user) {
        return Post("/role/init", JsonValue{{"token", user["token"]}, {"openId", user["openId"]}}.dump());
    };
    // Logged in before the change but not yet exchanged, to see whether an unused login can still
    // open a session later.
    const JsonValue earlierUser = logIn("0123456789ABCDEF");
    // LogIn below overwrites the current token, so this one is saved to be used again.
    const std::string earlierGame = token;
    LogIn("player-two");
    const std::string otherGame = token;

    token = earlierGame;
    ExpectStatuses({{"/user/resetPassword",
                     R"({"phone":"player-one","password":"0123456789ABCDEF","newPassword":"FEDCBA9876543210"})", 200},
                    {"/role/getAdFree", "", 401}});
    // The login's own token has ended too; otherwise it could be turned into a fresh game session
    // after the change.
    EXPECT_EQ(init(earlierUser)["statusCode"], 401);

    const JsonValue reply = init(logIn("FEDCBA9876543210"));
    // The new token comes as a pushed event and has to be put in place by hand, since Post is used
    // here and not LogIn.
    token = Pushed(reply, GameEvent::tokenChange);
    EXPECT_NE(token, earlierGame);
    EXPECT_EQ(Status("/role/getAdFree"), 200);
    // The other player's session, opened before the change, goes on working.
    token = otherGame;
    EXPECT_EQ(Status("/role/getAdFree"), 200);
}

// Guards against a check that only tells sessions before the first change from those after it: the
// session in the middle was opened under a valid password and must still end with the next one.
TEST_F(AccountsTest, ASecondPasswordChangeEndsTheSessionsOpenedSinceTheFirst) {
    const auto change = [this](const std::string& from, const std::string& to) {
        return Status("/user/resetPassword",
                      JsonValue{{"phone", "player-one"}, {"password", from}, {"newPassword", to}}.dump());
    };
    // Performs the whole login, leaves the game token in place as the current one and returns the
    // user centre's reply, so that its token can be tried again later.
    const auto logIn = [this](const std::string& password) {
        const JsonValue user =
            Post("/user/login", JsonValue{{"account", "player-one"}, {"password", password}}.dump())["data"];
        const JsonValue reply =
            Post("/role/init", JsonValue{{"token", user["token"]}, {"openId", user["openId"]}}.dump());
        token = Pushed(reply, GameEvent::tokenChange);
        return user;
    };
    // Asserted, because nothing after it means anything if the password was not changed.
    ASSERT_EQ(change("0123456789ABCDEF", "FEDCBA9876543210"), 200);
    const JsonValue between = logIn("FEDCBA9876543210");
    const std::string betweenGame = token;
    ASSERT_EQ(Status("/role/getAdFree"), 200);

    ASSERT_EQ(change("FEDCBA9876543210", "00112233445566FF"), 200);
    // The current token is still the one from between the two changes.
    EXPECT_EQ(Status("/role/getAdFree"), 401);
    // The middle login can't be exchanged again either, just as its game token no longer works.
    EXPECT_EQ(
        Post("/role/init", JsonValue{{"token", between["token"]}, {"openId", between["openId"]}}.dump())["statusCode"],
        401);

    logIn("00112233445566FF");
    EXPECT_NE(token, betweenGame);
    EXPECT_EQ(Status("/role/getAdFree"), 200);
}

// One character is too short and a line break is refused. The first player then takes one name and
// gives it up for another, so the second player finds the current one taken and the former one
// free.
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

// The names are tried in turn by the second player while the first holds 宋江. Refusals have
// separate messages for invisible characters, for blanks, for names with nothing visible of their
// own, for length and for a name in use, so the cases also fix which rule answers.
TEST_F(AccountsTest, ANameIsReadAsItIsOrRefused) {
    Post("/Role/changeName", R"({"name":"宋江"})");
    LogIn("player-two");
    SetItem(Res::kJade, 1000);
    // Length is not counted in whole characters: five emoji are refused and four accepted under a
    // limit of eight, so each counts as two. A combining mark is refused when a name has nothing
    // else and accepted on a letter. Full-width letters, Arabic and both spellings of ë, composed
    // or not, are accepted.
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
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", "名字长度在2~8个字符"},
        {"\U0001F600\U0001F600\U0001F600\U0001F600", ""},
        {"Zoe\u0308", ""},
        {"Zoë", ""},
        {"أحمد", ""},
        {"ＳＯＮＧ", ""},
        {"宋\u0301江", ""},
    };
    for (const auto& [name, refusal] : names) {
        const JsonValue reply = Post("/Role/changeName", JsonValue{{"name", name}}.dump());
        // A reply without a message stands for a name that was accepted.
        EXPECT_EQ(reply.value("message", ""), refusal) << name;
    }
    // The last accepted name is stored with its combining mark, just as it was sent.
    EXPECT_EQ(State().main.playerName, "宋\u0301江");
}

// Tries both ends of each range and the characters just outside. A range that is too short on the
// server fails at an end, and one that is too long fails at a neighbour.
TEST_F(AccountsTest, EveryRangeOfCharactersThatANameMayNotHoldIsRefusedFromItsFirstCharacterToItsLast) {
    constexpr char32_t kLastCharacter = 0x10FFFF, kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
    // Both ends belong to the range. Ranges in one list have to lie at least one character apart:
    // if two touched, the neighbour of the first would fall in the second and get the very message
    // that it must not get.
    struct Range {
        char32_t first;
        char32_t last;
    };
    // The controls, format characters and separators of lines and paragraphs of Unicode 15.
    const std::vector<Range> hidden{
        {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
        {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
        {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    // The ASCII controls and space (but NUL, which no field takes), the space separators of Unicode 15, and the Hangul
    // fillers and blank braille.
    const std::vector<Range> spaces{
        {0x0001, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F},
        {0x3000, 0x3000}, {0x115F, 0x1160}, {0x2800, 0x2800}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0},
    };
    // The marks (variation selectors among them) and the private-use areas of Unicode 15.
    const std::vector<Range> nothingOnItsOwn{
        {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},     {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
        {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},     {0x064B, 0x065F},   {0x0670, 0x0670},
        {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},     {0x06EA, 0x06ED},   {0x0711, 0x0711},
        {0x0730, 0x074A},   {0x07A6, 0x07B0},   {0x07EB, 0x07F3},     {0x07FD, 0x07FD},   {0x0816, 0x0819},
        {0x081B, 0x0823},   {0x0825, 0x0827},   {0x0829, 0x082D},     {0x0859, 0x085B},   {0x0898, 0x089F},
        {0x08CA, 0x08E1},   {0x08E3, 0x0903},   {0x093A, 0x093C},     {0x093E, 0x094F},   {0x0951, 0x0957},
        {0x0962, 0x0963},   {0x0981, 0x0983},   {0x09BC, 0x09BC},     {0x09BE, 0x09C4},   {0x09C7, 0x09C8},
        {0x09CB, 0x09CD},   {0x09D7, 0x09D7},   {0x09E2, 0x09E3},     {0x09FE, 0x09FE},   {0x0A01, 0x0A03},
        {0x0A3C, 0x0A3C},   {0x0A3E, 0x0A42},   {0x0A47, 0x0A48},     {0x0A4B, 0x0A4D},   {0x0A51, 0x0A51},
        {0x0A70, 0x0A71},   {0x0A75, 0x0A75},   {0x0A81, 0x0A83},     {0x0ABC, 0x0ABC},   {0x0ABE, 0x0AC5},
        {0x0AC7, 0x0AC9},   {0x0ACB, 0x0ACD},   {0x0AE2, 0x0AE3},     {0x0AFA, 0x0AFF},   {0x0B01, 0x0B03},
        {0x0B3C, 0x0B3C},   {0x0B3E, 0x0B44},   {0x0B47, 0x0B48},     {0x0B4B, 0x0B4D},   {0x0B55, 0x0B57},
        {0x0B62, 0x0B63},   {0x0B82, 0x0B82},   {0x0BBE, 0x0BC2},     {0x0BC6, 0x0BC8},   {0x0BCA, 0x0BCD},
        {0x0BD7, 0x0BD7},   {0x0C00, 0x0C04},   {0x0C3C, 0x0C3C},     {0x0C3E, 0x0C44},   {0x0C46, 0x0C48},
        {0x0C4A, 0x0C4D},   {0x0C55, 0x0C56},   {0x0C62, 0x0C63},     {0x0C81, 0x0C83},   {0x0CBC, 0x0CBC},
        {0x0CBE, 0x0CC4},   {0x0CC6, 0x0CC8},   {0x0CCA, 0x0CCD},     {0x0CD5, 0x0CD6},   {0x0CE2, 0x0CE3},
        {0x0CF3, 0x0CF3},   {0x0D00, 0x0D03},   {0x0D3B, 0x0D3C},     {0x0D3E, 0x0D44},   {0x0D46, 0x0D48},
        {0x0D4A, 0x0D4D},   {0x0D57, 0x0D57},   {0x0D62, 0x0D63},     {0x0D81, 0x0D83},   {0x0DCA, 0x0DCA},
        {0x0DCF, 0x0DD4},   {0x0DD6, 0x0DD6},   {0x0DD8, 0x0DDF},     {0x0DF2, 0x0DF3},   {0x0E31, 0x0E31},
        {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x0EB1, 0x0EB1},     {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECE},
        {0x0F18, 0x0F19},   {0x0F35, 0x0F35},   {0x0F37, 0x0F37},     {0x0F39, 0x0F39},   {0x0F3E, 0x0F3F},
        {0x0F71, 0x0F84},   {0x0F86, 0x0F87},   {0x0F8D, 0x0F97},     {0x0F99, 0x0FBC},   {0x0FC6, 0x0FC6},
        {0x102B, 0x103E},   {0x1056, 0x1059},   {0x105E, 0x1060},     {0x1062, 0x1064},   {0x1067, 0x106D},
        {0x1071, 0x1074},   {0x1082, 0x108D},   {0x108F, 0x108F},     {0x109A, 0x109D},   {0x135D, 0x135F},
        {0x1712, 0x1715},   {0x1732, 0x1734},   {0x1752, 0x1753},     {0x1772, 0x1773},   {0x17B4, 0x17D3},
        {0x17DD, 0x17DD},   {0x180B, 0x180D},   {0x180F, 0x180F},     {0x1885, 0x1886},   {0x18A9, 0x18A9},
        {0x1920, 0x192B},   {0x1930, 0x193B},   {0x1A17, 0x1A1B},     {0x1A55, 0x1A5E},   {0x1A60, 0x1A7C},
        {0x1A7F, 0x1A7F},   {0x1AB0, 0x1ACE},   {0x1B00, 0x1B04},     {0x1B34, 0x1B44},   {0x1B6B, 0x1B73},
        {0x1B80, 0x1B82},   {0x1BA1, 0x1BAD},   {0x1BE6, 0x1BF3},     {0x1C24, 0x1C37},   {0x1CD0, 0x1CD2},
        {0x1CD4, 0x1CE8},   {0x1CED, 0x1CED},   {0x1CF4, 0x1CF4},     {0x1CF7, 0x1CF9},   {0x1DC0, 0x1DFF},
        {0x20D0, 0x20F0},   {0x2CEF, 0x2CF1},   {0x2D7F, 0x2D7F},     {0x2DE0, 0x2DFF},   {0x302A, 0x302F},
        {0x3099, 0x309A},   {0xA66F, 0xA672},   {0xA674, 0xA67D},     {0xA69E, 0xA69F},   {0xA6F0, 0xA6F1},
        {0xA802, 0xA802},   {0xA806, 0xA806},   {0xA80B, 0xA80B},     {0xA823, 0xA827},   {0xA82C, 0xA82C},
        {0xA880, 0xA881},   {0xA8B4, 0xA8C5},   {0xA8E0, 0xA8F1},     {0xA8FF, 0xA8FF},   {0xA926, 0xA92D},
        {0xA947, 0xA953},   {0xA980, 0xA983},   {0xA9B3, 0xA9C0},     {0xA9E5, 0xA9E5},   {0xAA29, 0xAA36},
        {0xAA43, 0xAA43},   {0xAA4C, 0xAA4D},   {0xAA7B, 0xAA7D},     {0xAAB0, 0xAAB0},   {0xAAB2, 0xAAB4},
        {0xAAB7, 0xAAB8},   {0xAABE, 0xAABF},   {0xAAC1, 0xAAC1},     {0xAAEB, 0xAAEF},   {0xAAF5, 0xAAF6},
        {0xABE3, 0xABEA},   {0xABEC, 0xABED},   {0xE000, 0xF8FF},     {0xFB1E, 0xFB1E},   {0xFE00, 0xFE0F},
        {0xFE20, 0xFE2F},   {0x101FD, 0x101FD}, {0x102E0, 0x102E0},   {0x10376, 0x1037A}, {0x10A01, 0x10A03},
        {0x10A05, 0x10A06}, {0x10A0C, 0x10A0F}, {0x10A38, 0x10A3A},   {0x10A3F, 0x10A3F}, {0x10AE5, 0x10AE6},
        {0x10D24, 0x10D27}, {0x10EAB, 0x10EAC}, {0x10EFD, 0x10EFF},   {0x10F46, 0x10F50}, {0x10F82, 0x10F85},
        {0x11000, 0x11002}, {0x11038, 0x11046}, {0x11070, 0x11070},   {0x11073, 0x11074}, {0x1107F, 0x11082},
        {0x110B0, 0x110BA}, {0x110C2, 0x110C2}, {0x11100, 0x11102},   {0x11127, 0x11134}, {0x11145, 0x11146},
        {0x11173, 0x11173}, {0x11180, 0x11182}, {0x111B3, 0x111C0},   {0x111C9, 0x111CC}, {0x111CE, 0x111CF},
        {0x1122C, 0x11237}, {0x1123E, 0x1123E}, {0x11241, 0x11241},   {0x112DF, 0x112EA}, {0x11300, 0x11303},
        {0x1133B, 0x1133C}, {0x1133E, 0x11344}, {0x11347, 0x11348},   {0x1134B, 0x1134D}, {0x11357, 0x11357},
        {0x11362, 0x11363}, {0x11366, 0x1136C}, {0x11370, 0x11374},   {0x11435, 0x11446}, {0x1145E, 0x1145E},
        {0x114B0, 0x114C3}, {0x115AF, 0x115B5}, {0x115B8, 0x115C0},   {0x115DC, 0x115DD}, {0x11630, 0x11640},
        {0x116AB, 0x116B7}, {0x1171D, 0x1172B}, {0x1182C, 0x1183A},   {0x11930, 0x11935}, {0x11937, 0x11938},
        {0x1193B, 0x1193E}, {0x11940, 0x11940}, {0x11942, 0x11943},   {0x119D1, 0x119D7}, {0x119DA, 0x119E0},
        {0x119E4, 0x119E4}, {0x11A01, 0x11A0A}, {0x11A33, 0x11A39},   {0x11A3B, 0x11A3E}, {0x11A47, 0x11A47},
        {0x11A51, 0x11A5B}, {0x11A8A, 0x11A99}, {0x11C2F, 0x11C36},   {0x11C38, 0x11C3F}, {0x11C92, 0x11CA7},
        {0x11CA9, 0x11CB6}, {0x11D31, 0x11D36}, {0x11D3A, 0x11D3A},   {0x11D3C, 0x11D3D}, {0x11D3F, 0x11D45},
        {0x11D47, 0x11D47}, {0x11D8A, 0x11D8E}, {0x11D90, 0x11D91},   {0x11D93, 0x11D97}, {0x11EF3, 0x11EF6},
        {0x11F00, 0x11F01}, {0x11F03, 0x11F03}, {0x11F34, 0x11F3A},   {0x11F3E, 0x11F42}, {0x13440, 0x13440},
        {0x13447, 0x13455}, {0x16AF0, 0x16AF4}, {0x16B30, 0x16B36},   {0x16F4F, 0x16F4F}, {0x16F51, 0x16F87},
        {0x16F8F, 0x16F92}, {0x16FE4, 0x16FE4}, {0x16FF0, 0x16FF1},   {0x1BC9D, 0x1BC9E}, {0x1CF00, 0x1CF2D},
        {0x1CF30, 0x1CF46}, {0x1D165, 0x1D169}, {0x1D16D, 0x1D172},   {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B},
        {0x1D1AA, 0x1D1AD}, {0x1D242, 0x1D244}, {0x1DA00, 0x1DA36},   {0x1DA3B, 0x1DA6C}, {0x1DA75, 0x1DA75},
        {0x1DA84, 0x1DA84}, {0x1DA9B, 0x1DA9F}, {0x1DAA1, 0x1DAAF},   {0x1E000, 0x1E006}, {0x1E008, 0x1E018},
        {0x1E01B, 0x1E021}, {0x1E023, 0x1E024}, {0x1E026, 0x1E02A},   {0x1E08F, 0x1E08F}, {0x1E130, 0x1E136},
        {0x1E2AE, 0x1E2AE}, {0x1E2EC, 0x1E2EF}, {0x1E4EC, 0x1E4EF},   {0x1E8D0, 0x1E8D6}, {0x1E944, 0x1E94A},
        {0xE0100, 0xE01EF}, {0xF0000, 0xFFFFD}, {0x100000, 0x10FFFD},
    };
    // Gives the message of the refusal, or nothing when the name was accepted. Names are built in
    // UTF-32, so that a code above U+FFFF is still one element, and converted to UTF-8 for the
    // body.
    const auto refusal = [this](const std::u32string& name) {
        return Post("/Role/changeName", JsonValue{{"name", utf8::utf32to8(name)}}.dump()).value("message", "");
    };
    // Takes a list of ranges, the message they must bring and a function that builds a name around
    // one character, as the rules differ in what the rest of the name may hold.
    const auto expect = [&](const std::vector<Range>& ranges, const std::string& message, auto&& nameWith) {
        for (const Range& range : ranges) {
            // Only the two ends are sent, not the whole range, which keeps the number of calls
            // small even for private-use areas of more than 60,000 characters.
            for (const char32_t code : {range.first, range.last})
                EXPECT_EQ(refusal(nameWith(code)), message) << std::hex << static_cast<std::uint32_t>(code);
            // Just outside may be another refusal, or none, but not this one.
            for (const char32_t code :
                 {static_cast<char32_t>(range.first - 1), static_cast<char32_t>(range.last + 1)}) {
                // Surrogates are no characters and can't be written in UTF-8. The private-use
                // range from U+E000 has one as its lower neighbour, U+DFFF, which is skipped here.
                if (code > kLastCharacter || (code >= kFirstSurrogate && code <= kLastSurrogate)) continue;
                // For example, U+200A lies just before the invisible range from U+200B, but it is
                // a space and gets the message for blanks.
                EXPECT_NE(refusal(nameWith(code)), message) << std::hex << static_cast<std::uint32_t>(code);
            }
        }
    };
    // Two ordinary characters around the one under test make a name that is long enough and
    // visible, so a refusal can only come from the character between them.
    const auto between = [](char32_t code) { return std::u32string{U'宋', code, U'江'}; };
    expect(hidden, "名字不能含有看不见的字符", between);
    expect(spaces, "名字不能含有空白", between);
    // Here the name must hold nothing else, as one visible letter would make it acceptable. The
    // character is doubled to reach the least length of two.
    expect(nothingOnItsOwn, "名字不能只有空白", [](char32_t code) { return std::u32string{code, code}; });
}

// A transaction id is spent by its first accepted call, on whichever route: t1 is refused on
// makeUpNew after verifyClient has taken it. The call without an id counts towards the day's limit
// as well, so t2, the plain call and t3 use up the three that are allowed and t4 is refused.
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
    // Read from the reply to another call, which carries the changes to the player's items.
    EXPECT_EQ(Pushed(Post("/role/getAdFree"), GameEvent::itemsChange).dump(),
              R"([{"sysId":6,"num":10},{"sysId":7,"num":4}])");
    PassTime(kDay);
    // The same t4 is accepted a day later, so a call refused for the limit does not use up its id.
    EXPECT_EQ(Status("/role/makeUpNew", Signed("t4")), 200);
}

// An advert's report comes in after a week without play. It must be accepted, but the changes that
// a new day and week bring have to wait for a call of the client, whose reply can carry them.
TEST_F(AccountsTest, AnAdvertsReportLeavesTheNewDayAndWeekToACallOfTheClient) {
    // A draw before the pause leaves something for the new day to reset.
    Post("/Role/luckyDraw", R"({"sysId":1})");
    // Seven days pass the start of both a new day and a new week.
    PassTime(7 * kDay);
    EXPECT_EQ(Status("/Ad/verifyClient", Signed("t1")), 200);
    const JsonValue role = Pushed(Post("/role/getAdFree"), GameEvent::roleChange);
    // If the report had already started the new day, these fields would be missing from this later
    // reply.
    for (const char* field : {"lastWee6Time", "luckys", "goodsMap", "nextFreshStar"})
        EXPECT_TRUE(role.contains(field)) << field;
    EXPECT_EQ(Held(Res::kCoupon), 1);
}

// Two reports do no harm, as the accepted advert after them shows; the third starts the ban.
TEST_F(AccountsTest, TheThirdScriptReportOfADayBansAdvertsForAnHour) {
    ExpectStatuses({{"/role/useAdScript", "", 200},
                    {"/role/useAdScript", "", 200},
                    {"/Ad/verifyClient", Signed("t1"), 200},
                    {"/role/useAdScript", "", 200},
                    {"/Ad/verifyClient", Signed("t2"), 4002}});
    PassTime(kHour);
    // The hour is over, and t2 was not spent by the call refused during the ban.
    EXPECT_EQ(Status("/Ad/verifyClient", Signed("t2")), 200);
}

// First come claims that must fail because nothing was earned, then each reward is claimed twice.
// A list of emails is taken as a whole: a repeated id, an unknown id or an id sent as a number
// refuses all of it. An email that has been read still can't be deleted while its reward is
// waiting.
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
    // Looked at after the refusals, so that a claim that was refused and yet paid in gold would
    // show.
    EXPECT_EQ(Held(Res::kGold), 12'000);

    // The hero earns achievement 9, which was refused with 5029 above and is paid below.
    SetHeroes({{1, 1}});
    // The number in each row is the status of the second claim; the first must give 200.
    const std::vector<std::tuple<std::string, std::string, int>> claims{
        {"/Role/getCode", R"({"code":"LIANGSHAN108"})", 5002},
        {"/Role/getDailyReward", "", 5003},
        {"/Role/getWeek", R"({"ad":false})", 5012},
        {"/Role/getAchievement", R"({"sysId":9})", 5028},
        {"/Role/getNoticeReward", R"({"sysId":1})", 409},
        {"/Role/getNoticeRewards", "", 409},
        {"/email/getEmails", R"({"emailIds":["1"]})", 409},
    };
    // Both calls of a pair are made back to back, so that nothing between them can explain the
    // refusal.
    for (const auto& [path, body, refusal] : claims) ExpectStatuses({{path, body, 200}, {path, body, refusal}});
    // Enough to reach the next day of the game, so the daily reward refused with 5003 a moment ago
    // is paid again.
    PassTime(18 * kHour);
    ExpectStatuses({{"/Role/getDailyReward", "", 200}, {"/Role/getWeek", R"({"ad":true})", 200}});
}

}  // namespace

}  // namespace tavrelle::server
