#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "account/channels/Channel.h"
#include "account/channels/OhayooInfoView.h"
#include "account/channels/TapTapSDK.h"
#include "account/forms/BindAccountView.h"
#include "account/forms/CodeView.h"
#include "account/login/LoginView.h"
#include "account/users/UserModel.h"
#include "app/AppHotfix.h"
#include "core/application/AppSettings.h"
#include "core/data/JsonValue.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "core/text/StringExtension.h"
#include "platform/android/standins/StandIns.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/system/Preferences.h"
#include "platform/widgets/text/TextInput.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"
#include "support/JavaCalls.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class LoginTest : public GameTest {
protected:
    static UserModel& Users() { return GameModel::Get<UserModel>(); }

    // Starts the game on a channel and gives the consent if the screen still asks for it. The
    // channel is set before Start, so that the game comes up with it.
    void StartAs(std::string channel, const Action& prepare = {}) {
        options.channel = std::move(channel);
        // Recording begins before prepare and the game's own start-up, so calls made to Java while
        // starting are caught too. The lambda borrows prepare by reference and has to run before
        // StartAs returns.
        Start([&] {
            java.Watch();
            Call(prepare);
        });
        // WeChat's screen has no consent button, and a restart finds the consent already stored; a
        // tap then would miss the button or act on a consent already given.
        if (Sees("okGButton") && !Users().IsOkPrivacy()) Tap("okGButton");
    }

    /// Replaces what the inputs hold, in order.
    void Fill(const Texts& texts) {
        // The texts go in by position, so there may be at most three. A shorter list leaves the
        // later fields alone: two texts fill a login form, which needs no repeated password.
        const Texts inputs{"accountInput", "passInput", "passConInput"};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            dynamic_cast<TextInput&>(driver->Get(inputs[i])).SetText("");
            driver->Type(inputs[i], texts[i]);
        }
    }

    // The default button suits registering, changing the password and binding; logging in has to
    // name loginBtn.
    void Submit(const Texts& texts, std::string_view button = "confirmBtn") {
        Fill(texts);
        Tap(button);
    }

    // Needs the login form on screen. Success leads back to that form, where callers fill in the
    // same pair and log in.
    void Register() {
        Tap("regBtn");
        Submit({"songjiang", "timely-rain", "timely-rain"});
    }

    // The account is dropped before the game is sent back to its login, so that the login finds
    // nobody to let in by itself. AppHotfix::Logout alone is enough where a test just wants the
    // version check to run again.
    static void LogOut() {
        Users().Logout();
        AppHotfix::Logout();
    }

    JavaCalls java;
};

TEST_F(LoginTest, AVisitorConsentsPlaysAndIsLoggedInAgainAfterARestart) {
    Start();
    Look("login");
    Tap("quikLogin");
    Tap("loginBtn");
    // One tip for each of the two buttons: both the visitor's and the account's way in are barred
    // until the consent is given.
    EXPECT_THAT(TakeTips(), ElementsAre("请先阅读隐私政策并勾选同意", "请先阅读隐私政策并勾选同意"));
    EXPECT_THAT(TakeRequests("/user"), IsEmpty());

    Tap("okGButton");
    Tap("quikLogin");
    // A new visitor takes three steps in this order: get a visitor account, register it, then log
    // in with it.
    EXPECT_THAT(TakeRequests("/user"),
                ElementsAre("/user/vget", StartsWith("/user/vregister"), StartsWith("/user/regAndLogin")));
    EXPECT_TRUE(Users().IsVisitor());
    const std::string playerId = Model().GetPlayerId();
    EXPECT_THAT(Preferences::GetString("USERSDATA"), Not(HasSubstr(Users().current->password)));

    // A leftover download is planted between the two runs to show that the next start empties the
    // folder.
    std::filesystem::create_directories(dataFolder / "Download/advert");
    std::ofstream(dataFolder / "Download/advert/game.apk") << "installer";
    Start();
    WaitFor("Menu");
    Wait(0.1F);
    EXPECT_EQ(Model().GetPlayerId(), playerId);
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder / "Download"));

    LogOut();
    // Leaves time for an automatic login, which would bring the menu back if the account had
    // survived.
    Wait(1);
    EXPECT_FALSE(Sees("Menu"));
    // The fallback word tells a key that is gone from one that is stored with nothing in it. The
    // consent has to outlast the account.
    EXPECT_EQ(Preferences::GetString("USERSDATA", "absent"), "absent");
    EXPECT_TRUE(Users().IsOkPrivacy());
}

TEST_F(LoginTest, APlayerRegistersChangesThePasswordAndLogsIn) {
    StartAs("m4399");
    Tap("regBtn");
    Fill({"songjiang", "timely-rain", "timely-rain"});
    Look("login-register");
    Tap("confirmBtn");
    Tap("forgetBtn");
    Look("login-password");
    // The wrong old password leaves the form open with its account still filled in, so the next
    // Submit can go straight to the same form.
    Submit({"songjiang", "not-the-one", "password"});
    EXPECT_EQ(Text("Password/accountInput"), "songjiang");
    Submit({"songjiang", "timely-rain", "password"});
    EXPECT_THAT(TakeTips(), ElementsAre("注册成功", "[color=#FF0000]密码错误[/color]", "修改成功"));

    // The old password no longer works, so no user is stored. Its request is then thrown away, to
    // leave just the successful login for the comparison below.
    Submit({"songjiang", "timely-rain"}, "loginBtn");
    EXPECT_THAT(Users().GetUsers(), IsEmpty());
    TakeRequests();
    Submit({"songjiang", "password"}, "loginBtn");
    // The request carries sixteen hex digits in place of the typed word, so the password itself
    // does not travel.
    EXPECT_THAT(
        TakeRequests("/user"),
        ElementsAre(
            R"(/user/login {"channelId":7,"version":"1.1.28","account":"songjiang","password":"5AA765D61D8327DE"})"));
    EXPECT_TRUE(Sees("Menu"));
    EXPECT_TRUE(Users().IsBindAccount());
}

TEST_F(LoginTest, AsLongAnAccountAsTheFieldTakesRegistersAndLogsIn) {
    std::string account;
    // Thirteen times five characters makes 65, one more than the field keeps.
    for (int i = 0; i < 13; ++i) account += "及时雨宋江";
    StartAs("m4399");
    Tap("regBtn");
    Submit({account, "timely-rain", "timely-rain"});
    Submit({account, "timely-rain"}, "loginBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("注册成功"));
    EXPECT_TRUE(Sees("Menu"));
    // The cut is by characters, not bytes: each of these takes three bytes in UTF-8, so 64 of them
    // are the first 192 of the 195 bytes. Both forms cut alike, which is why the login finds the
    // registered account.
    EXPECT_EQ(Users().account, account.substr(0, 64 * std::string_view("宋").size()));
}

TEST_F(LoginTest, InputsAreCheckedInOrderBeforeAnythingIsSent) {
    // Each row gets past the check that stopped an earlier one and fails at a later one, so
    // exactly one tip shows which check comes first.
    const auto expect = [this](std::string_view button, const std::vector<std::pair<Texts, std::string>>& cases) {
        for (const auto& [inputs, tip] : cases) {
            Submit(inputs, button);
            EXPECT_THAT(TakeTips(), ElementsAre(tip));
        }
    };
    StartAs("m4399");
    // The first name has five characters but fifteen bytes; its refusal shows that length is
    // counted in characters.
    expect("loginBtn", {{{"", ""}, "请输入账号"},
                        {{"及时雨宋江", ""}, "账号至少6个字符"},
                        {{"123456", ""}, "请输入密码"},
                        {{"123456", "12345"}, "密码至少6个字符"}});
    Tap("regBtn");
    // Two different one-letter passwords are reported as different, not as short: the comparison
    // comes before the length check.
    expect("confirmBtn", {{{"123456", "", "a"}, "请输入密码"},
                          {{"123456", "a", ""}, "请输入确认密码"},
                          {{"123456", "a", "b"}, "两次输入的密码不一致"},
                          {{"123456", "a", "a"}, "密码至少6个字符"}});
    Tap("backBtn");
    Tap("forgetBtn");
    // Here the second field is the old password and the third the new one. The old one's length is
    // checked before the new one is asked for.
    expect("confirmBtn", {{{"123456", "", ""}, "请输入旧密码"},
                          {{"123456", "12345", ""}, "密码至少6个字符"},
                          {{"123456", "123456", ""}, "请输入新密码"},
                          {{"123456", "123456", "a"}, "密码至少6个字符"}});
    EXPECT_THAT(TakeRequests("/user"), IsEmpty());
}

TEST_F(LoginTest, ABoundVisitorIsReachedByTheOldCredentialsAndTheNew) {
    Play();
    const std::string playerId = Model().GetPlayerId();
    BindAccountView::ShowView();
    Look("login-bind");
    Submit({"wuyong123", "the-wizard", "the-wizard"});
    EXPECT_THAT(TakeTips(), ElementsAre("绑定成功"));
    EXPECT_FALSE(Sees("BindAccount"));
    EXPECT_TRUE(Users().IsBindAccount());

    Start();
    WaitFor("Menu");
    EXPECT_EQ(Users().account, "wuyong123");
    LogOut();
    Submit({"wuyong123", "the-wizard"}, "loginBtn");
    // The new credentials must lead to the player that the visitor was before the binding, not to
    // a fresh one.
    EXPECT_EQ(Model().GetPlayerId(), playerId);
}

TEST_F(LoginTest, AServerWhoseRepliesEndInALineBreakLetsPlayersIn) {
    const auto frame = [this](std::string before, std::string after) {
        // The reply changer outlives this call, so it holds its own copies of both strings. It
        // wraps the body of each reply that it is handed, whatever the request.
        tamper = [=](const server::Server::Request&, server::Server::Reply& reply) {
            reply.body = before + reply.body + after;
        };
    };
    frame("", "\n");
    Play();
    EXPECT_THAT(TakeTips(), IsEmpty());
    Stop();
    frame("  ", "\r\n");
    Start();
    WaitFor("Menu");
    EXPECT_THAT(TakeTips(), IsEmpty());
}

TEST_F(LoginTest, APasswordChangedElsewhereAsksThisDeviceToLogInAgain) {
    Play();
    const User& visitor = *Users().current;
    // The change goes straight to the server, past the running game, which still holds its old
    // authorisation. The next tap that needs the server brings up the notice.
    backend->Handle({"/user/resetPassword", JsonValue{{"phone", visitor.account},
                                                      {"password", StringExtension::GetMD5_16(visitor.password)},
                                                      {"newPassword", StringExtension::GetMD5_16("changed")}}
                                                .dump()});
    Tap("dailyBtn");
    EXPECT_EQ(Text("组件-提示窗口/desc"), "授权已过期，请重新登录");
    EXPECT_EQ(Text("completeBtn"), "重新登录");
}

TEST_F(LoginTest, AFailedAutomaticLoginOffersToRetry) {
    Play();
    // Keeps the working address for later and aims the next start at a local port where no server
    // is expected, so the automatic login fails.
    const std::string server = std::exchange(options.server, "http://127.0.0.1:1");
    Start();
    WaitFor(ComName::Confirm);
    Look("login-retry");
    EXPECT_EQ(Text("组件-确认窗口/desc"), "重新尝试登录？");

    // The game is already running, so the override takes hold through a reset of the settings, not
    // through another start.
    AppSettings::OverrideServer(server);
    AppSettings::InitOrReset();
    // A reply with a success code but no token has to count as a failure: no role is asked for,
    // and the retry window is there for the next tap.
    FakeReply("/user/regAndLogin", R"({"code":200,"data":{"openId":"but no token"}})");
    Tap("confirmBtn");
    EXPECT_THAT(TakeRequests("/role"), IsEmpty());
    FakeReply("/user/regAndLogin", "");
    Tap("confirmBtn");
    EXPECT_TRUE(Sees("Menu"));
}

TEST_F(LoginTest, OnlyANewerVersionIsOfferedAndOnlyAWebAddressOpened) {
    // Answers the next version check with this version and address, makes the game check again by
    // sending it back to the login, and tells whether the update window came up.
    const auto offer = [this](const std::string& version, const std::string& url) {
        FakeReply("/update/checkUpdate",
                  JsonValue{{"code", 200}, {"data", {{"version", version}, {"url", url}}}}.dump());
        AppHotfix::Logout();
        Wait(0.2F);
        return Sees(ComName::UpdateApp);
    };
    Start();
    Wait(0.2F);
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(/update/checkUpdate {"id":7})"));
    // None of these is newer than 1.1.28. The parts compare as numbers: 1.1.9 would win as text,
    // but 9 is below 28. Versions with a missing, extra or unreadable part are not offered either.
    for (const char* version : {"1.1.28", "1.0.99", "1.1.9", "1.1", "1.1.28.1", "1.x.99", ""})
        EXPECT_FALSE(offer(version, "")) << version;

    // Newer, since 2 beats 1 in the second part, but the address is no web address: the window
    // still tells of the version and leaves out the button that would open it.
    ASSERT_TRUE(offer("1.2.0", "file:///bin/sh"));
    Look("update");
    EXPECT_EQ(Text("desc"), "请前往平台更新最新版本。(1.2.0)");
    EXPECT_FALSE(Sees("updateBtn"));

    ASSERT_TRUE(offer("1.1.30", "https://tavrelle.example/new"));
    Look("update-download");
    Texts opened;
    Device::UrlOpened().Add([&](const std::string& url) { opened.push_back(url); });
    Tap("updateBtn");
    Tap("okBtn");
    Tap("priGButton");
    EXPECT_THAT(opened, ElementsAre("https://tavrelle.example/new", "https://tavrelle.example/privacy"));
}

TEST_F(LoginTest, EachChannelShowsItsOwnButtonWhichLeadsIntoTheGame) {
    const std::map<std::string, std::string> buttons{
        {"TapTap", "tapLogin"}, {"好游快爆", "hykbLogin"}, {"Ohayoo", "ohayooQuikLogin"}, {"摸摸鱼", "momoyuQuikLogin"},
        {"m4399", "quikLogin"}, {"WeChat", "quikLogin"},   {"WebGL", "loginBtn"}};
    std::set<std::string> players;
    for (const auto& [channel, button] : buttons) {
        SCOPED_TRACE(channel);
        // The previous channel's game stops before its requests are discarded, so the version
        // check below is judged on this channel's start alone.
        Stop();
        TakeRequests();
        StartAs(channel);
        Look("login-" + channel);
        // Two channels share the visitor's button, so the comparison is by button and not by
        // channel. The account's login button shows on all of them.
        for (const auto& other : buttons)
            EXPECT_EQ(Sees(other.second), other.second == button || other.second == "loginBtn");
        EXPECT_EQ(TakeRequests("/update").empty(), channel.starts_with("We"));
        for (const char* control : {"okGButton", "priGButton", "ageTipBtn"})
            EXPECT_EQ(Sees(control), channel != "WeChat");
        EXPECT_EQ(Sees("ruanzhunhao"), channel == "WeChat");
        EXPECT_EQ(Sees("StandInBall"), channel == "Ohayoo");

        // This channel offers just the account login, so it needs an account before its button can
        // lead anywhere.
        if (channel == "WebGL") {
            Register();
            Fill({"songjiang", "timely-rain"});
        }
        Tap(button);
        WaitFor("Menu");
        players.insert(Model().GetPlayerId());
        LogOut();
    }
    // Seven channels, seven different players: no channel may log in as the player of another.
    EXPECT_EQ(players.size(), 7U);
}

TEST_F(LoginTest, TapTapLetsNobodyInWhomItsLoginOrItsKitRefuses) {
    StartAs("TapTap");
    TapTapSDK::Init();
    EXPECT_THAT(java.Take(), ElementsAre("TapLogin.init development-only00",
                                         "AntiAddictionKit.init development-only00 false false true"));
    // The whole set of answers is replaced each time, so a failure set for one case does not
    // linger into the next.
    const auto tipsWhen = [this](const StandIns& told) {
        StandIns::Get() = told;
        Tap("tapLogin");
        Wait(0.2F);
        return TakeTips();
    };
    // The refusals move along the login: first the login itself, then the profile after a
    // successful login, then the kit twice. The kit's cases use Contains because other tips may
    // come with theirs.
    EXPECT_THAT(tipsWhen({.tapLoginError = 80002}), ElementsAre("登录取消"));
    EXPECT_THAT(tipsWhen({.tapProfileError = 80001}),
                ElementsAre("TapTap登录成功", "[color=#FF0000]TapTap登录失败[/color]"));
    EXPECT_THAT(tipsWhen({.antiAddictionError = "超时"}), Contains("[color=#FF0000]超时[/color]"));
    EXPECT_THAT(tipsWhen({.antiAddictionCode = 9002}), Contains("[color=#FF0000]请完成实名认证[/color]"));
    EXPECT_THAT(TakeRequests("/user"), IsEmpty());

    Register();
    // The last case's refusal by the kit is still in force here, so an account login is stopped by
    // it as well. Once the answers are reset, the same filled form gets in.
    Submit({"songjiang", "timely-rain"}, "loginBtn");
    Wait(0.2F);
    EXPECT_THAT(Users().GetUsers(), IsEmpty());
    StandIns::Get() = {};
    Tap("loginBtn");
    WaitFor("Menu");

    // With an account stored from the login above, a restart reaches the menu even though the kit
    // would refuse.
    StartAs("TapTap", [] { StandIns::Get().antiAddictionCode = 9002; });
    WaitFor("Menu");
}

TEST_F(LoginTest, HykbNeedsItsSdkToNameAPlayer) {
    // The answer is set inside the start because the kit is asked while the game comes up; setting
    // it afterwards would be too late for the message.
    StartAs("好游快爆", [] { StandIns::Get().fcmKnowsUser = false; });
    Look("login-system-toast");
    EXPECT_EQ(Text("StandInToast/title"), "用户数据为空");
    Tap("hykbLogin");
    EXPECT_THAT(TakeRequests("/user"), IsEmpty());

    StartAs("好游快爆", [] { StandIns::Get().fcmCode = 2005; });
    Wait(0.1F);
    EXPECT_THAT(java.Take(), Contains("LaunchActivity.exit"));
    EXPECT_EQ(Device::ExitCode(), 0);
}

TEST_F(LoginTest, OhayooBringsItsOwnPrivacyWindowAgeNoticeAndDeviceId) {
    StartAs("Ohayoo");
    // Half volume, so that closing the window can be told to restore the former value and not just
    // full volume.
    Mixer::SetListenerVolume(0.5F);
    Tap("priGButton");
    Look("login-privacy");
    EXPECT_EQ(Mixer::ListenerVolume(), 0);
    Tap("StandInPrivacy/closeBtn");
    EXPECT_EQ(Mixer::ListenerVolume(), 0.5F);

    Tap("ageTipBtn");
    Look("login-age");
    EXPECT_THAT(Text("tipText"), StartsWith("1）本游戏"));
    Tap("AgeTip/backBtn");
    // The built-in notice gives way as soon as the channel supplies its own, read anew at each
    // opening.
    StandIns::Get().ageNotice = "渠道的提示";
    Tap("ageTipBtn");
    EXPECT_EQ(Text("tipText"), "渠道的提示");
    Tap("AgeTip/backBtn");

    Tap("ohayooQuikLogin");
    OhayooInfoView::ShowView();
    Look("device-panel");
    Tap("copyBtn");
    EXPECT_EQ(Device::Clipboard(),
              "游戏ID:100001\nDeviceId:ohayoo-deviceID-" + Device::Identifier() + "\nVersion:1.1.28");
}

TEST_F(LoginTest, TheAuthoringEnvironmentLeavesTheChannelsOut) {
    options.authoring = true;
    StartAs("Ohayoo");
    // The privacy button is tapped as well, so that the record of Java calls would show the
    // channel's own window if it were used here.
    Tap("priGButton");
    EXPECT_FALSE(Sees("ohayooQuikLogin"));
    Tap("quikLogin");
    Wait(0.2F);
    EXPECT_TRUE(Sees("Menu"));
    EXPECT_THAT(java.Take(), Not(Contains(StartsWith("Ohayoo"))));
    EXPECT_THAT(TakeRequests("/update"), IsEmpty());
}

TEST_F(LoginTest, NoSecretReachesTheLog) {
    std::string written;
    // Listening starts inside the start, so that lines from start-up are searched too.
    Start([&] { Log::Written().Add([&](Log::Level, std::string_view line) { written += line; }); });
    Tap("okGButton");
    Tap("quikLogin");
    Tap("stoneBtn");
    WatchAdvert();
    const std::string password = Users().current->password;
    // Covers the password, its digest as sent, and the access token. An empty secret would fail
    // the check, since it is found in any text.
    for (const std::string& secret : {password, StringExtension::GetMD5_16(password), BaseController::GetAccessToken()})
        EXPECT_THAT(written, Not(HasSubstr(secret)));
    // The listener writes into a local string, so the game stops before that string goes out of
    // scope.
    Stop();
}

TEST_F(LoginTest, ThePlainConsentScreenStoresTheConsent) {
    Start();
    LoginView::ShowView();
    Look("login-plain");
    Tap("enterBtn");
    Tap("Login/okGButton");
    Tap("enterBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("请先阅读隐私政策并勾选同意"));
    EXPECT_EQ(Preferences::GetInt("隐私政策"), 1);
}

TEST_F(LoginTest, TheFirstNameIsFreeAndLaterOnesCostJade) {
    const auto rename = [this](const std::string& name) {
        dynamic_cast<TextInput&>(driver->Get("nameInput")).SetText("");
        driver->Type("nameInput", name);
        Tap("okBtn");
        return TakeTips();
    };
    Play();
    // One less than a later name costs: 99 is enough for the free first name and too little for
    // the second, while 100 pays for it exactly and leaves 0.
    SetItem(Res::kJade, 99);
    Tap("nameEditerBtn");
    Look("name-free");
    // One character and nine, just outside the two ends of the allowed range.
    for (const char* name : {"宋", "一二三四五六七八九"})
        EXPECT_THAT(rename(name), ElementsAre("[color=#FF0000]名字长度在2~8个字符[/color]"));
    EXPECT_THAT(rename("宋江"), ElementsAre("[color=#00FF00]修改成功![/color]"));
    EXPECT_EQ(Text("nameText"), "昵称：宋江");

    Tap("nameEditerBtn");
    Look("name-paid", 2);
    EXPECT_THAT(rename("及时雨"), ElementsAre("[color=#FF0000]玉石不足[/color]"));
    SetItem(Res::kJade, 100);
    rename("及时雨");
    EXPECT_EQ(Text("Main/stoneBtn"), "0");
}

TEST_F(LoginTest, ANameThatReadsAsAnotherOrAsNothingIsRefusedInWords) {
    Play();
    // Another player already holds this name, so a variant that differs by a blank would look the
    // same on screen.
    Edit([](server::GameCall& call) { call.database.Execute("INSERT INTO names VALUES ('someone-else', '宋江')"); });
    Tap("nameEditerBtn");
    // The bad names have two or three characters, so length is not what refuses them. The good one
    // has to come last, because success closes the window that each round expects to find open.
    const std::vector<std::pair<std::string, std::string>> names{
        {"\u200B\u200B", "[color=#FF0000]名字不能含有看不见的字符[/color]"},
        {"宋江\u3000", "[color=#FF0000]名字不能含有空白[/color]"},
        {"宋江\u00A0", "[color=#FF0000]名字不能含有空白[/color]"},
        {"宋\u200A江", "[color=#FF0000]名字不能含有空白[/color]"},
        {"\u0301\u0301", "[color=#FF0000]名字不能只有空白[/color]"},
        {"\uE000\uE001", "[color=#FF0000]名字不能只有空白[/color]"},
        {"Zoë", "[color=#00FF00]修改成功![/color]"},
    };
    for (const auto& [name, tip] : names) {
        ASSERT_TRUE(Sees("ChangeName")) << name;
        dynamic_cast<TextInput&>(driver->Get("nameInput")).SetText("");
        driver->Type("nameInput", name);
        Tap("okBtn");
        EXPECT_THAT(TakeTips(), ElementsAre(tip)) << name;
    }
    EXPECT_EQ(Text("nameText"), "昵称：Zoë");
}

TEST_F(LoginTest, AGiftCodeIsRedeemedOnce) {
    Play();
    Edit([](server::GameCall& call) {
        call.role.kilta_open = 1;
        call.role.kilta_vip = 0;
    });
    CodeView::ShowView();
    Look("gift-code");
    Tap("okBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("请输入礼包码"));
    // What the field holds after each try with the same code: the refused second one leaves it
    // standing.
    for (const char* left : {"", "liangshan108"}) {
        driver->Type("codeInput", "liangshan108");
        Tap("okBtn");
        EXPECT_EQ(dynamic_cast<TextInput&>(driver->Get("codeInput")).Text(), left);
    }
    // One sound for two tries, and the jade is counted after both, so a second reward would show
    // in either.
    EXPECT_THAT(TakeSounds(), ElementsAre("领取"));
    EXPECT_EQ(Held(Res::kJade), 408);
}

}  // namespace

}  // namespace tavrelle
