/*
 * Checks the settings popup: its switches, logging out, the dialogs it leads to and what it offers
 * on other channels. The fixture does not start the game, so each test calls Play first and
 * changes the channel or the account afterwards, before it opens the popup. What a tap did is read
 * from the screen or from the models behind it.
 */
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "account/users/UserModel.h"
#include "core/application/App.h"
#include "core/application/Channels.h"
#include "core/audio/AudioManager.h"
#include "core/models/GameModel.h"
#include "driver/Driver.h"
#include "game/rules/role/AccountType.h"
#include "support/GameTest.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;

class SettingsTest : public GameTest {
protected:
    bool SeesSettings() const { return Sees(ComName::Setting); }
    // Starts from the main screen, where setBtn is. For a visitor a further warning is open
    // afterwards, with cancelBtn and confirmBtn; a bound account is already logged out.
    void AskToLogOut() {
        Tap("setBtn");
        Tap("logoutBtn");
        ConfirmBubble();
    }
};

TEST_F(SettingsTest, TheSwitchesOutliveARestart) {
    Play();
    Tap("setBtn");
    Tap("musicBtn");
    Tap("freeAdBtn");
    Look("settings");
    // On this channel the version cannot be tapped, and the driver reports that by throwing.
    EXPECT_THROW(Tap("verBtn"), DriverError);

    Start();
    WaitFor("Menu");
    driver->Settle();
    driver->Settle();
    Tap("setBtn");
    // Page 1 is the off side of a knob: music and free adverts were each tapped once before the
    // restart, the effects were not. The models below agree once the effects are tapped too.
    EXPECT_EQ(Page("musicBtn/knob", "switchCtr"), 1);
    EXPECT_EQ(Page("effectBtn/knob", "switchCtr"), 0);
    EXPECT_EQ(Page("freeAdBtn/knob", "switchCtr"), 1);
    Tap("effectBtn");
    EXPECT_TRUE(AudioManager::IsEffectMute() && AudioManager::IsMusicMute());
    EXPECT_FALSE(Model().GetFreeAdSetting());
}

TEST_F(SettingsTest, AVisitorIsWarnedBeforeLoggingOut) {
    Play();
    AskToLogOut();
    Look("settings-logout");
    EXPECT_FALSE(SeesSettings());
    Tap("cancelBtn");
    EXPECT_TRUE(Sees("Menu"));

    AskToLogOut();
    Tap("confirmBtn");
    EXPECT_TRUE(Sees("LoginTap"));
    EXPECT_FALSE(Sees("Main"));
    EXPECT_TRUE(GameModel::Get<UserModel>().GetUsers().empty());

    Tap("LoginTap/quikLogin");
    WaitFor("Menu");
    // The visitor was forgotten on logging out, so a quick login makes another player instead of
    // bringing the former one back.
    EXPECT_EQ(Text("idText"), "ID：100002");
}

TEST_F(SettingsTest, ABoundAccountIsNamedAndLogsOutAtOnce) {
    Play();
    // The binding is set on the client's model alone, which is enough for the popup to treat the
    // account as bound.
    GameModel::Get<UserModel>().SetLoginType(AccountType::Common);
    GameModel::Get<UserModel>().SetLoginAccount("songjiang");
    Tap("setBtn");
    Tap("accountBtn");
    Tap("logoutBtn");
    Look("settings-bound");
    EXPECT_EQ(Text("accountText"), "songjiang");
    // For a bound account the button gives only this tip and opens no dialog, which is why
    // logoutBtn could be tapped right after it.
    EXPECT_THAT(TakeTips(), ElementsAre("已绑定账号"));
    ConfirmBubble();
    EXPECT_TRUE(Sees("LoginTap"));
}

TEST_F(SettingsTest, EachEntryOpensItsDialogInPlaceOfThePopup) {
    Play();
    // The first entry names std::pair and so fixes the element type that the braced entry after it
    // takes.
    for (const auto& [button, wayBack] :
         {std::pair{"codeBtn", "Code/closeBtn"}, {"accountBtn", "BindAccount/backBtn"}}) {
        Tap("setBtn");
        Tap(button);
        EXPECT_FALSE(SeesSettings());
        Tap(wayBack);
    }
    Tap("setBtn");
    Tap("qqGroupBtn");
    ConfirmBubble();
    EXPECT_FALSE(SeesSettings());
    EXPECT_TRUE(Sees("StandInToast"));
}

TEST_F(SettingsTest, OnWeChatThereIsNoAccountToBindAndNoGroupToJoin) {
    Play();
    App::Instance().channelID = ChannelID::WeChat;
    Tap("setBtn");
    Look("settings-wechat");
    EXPECT_TRUE(Sees("codeBtn"));
    EXPECT_FALSE(Sees("accountBtn") || Sees("qqGroupBtn") || Sees("privateBtn"));
}

TEST_F(SettingsTest, OnOhayooFiveTapsInOneShowingOpenTheDevicePanel) {
    Play();
    App::Instance().channelID = ChannelID::Ohayoo;
    // Four taps in each of two showings make eight, yet the panel stays shut: the count begins
    // again with each showing. Only the fifth tap within the second one, below, opens it.
    for (int showing = 0; showing < 2; ++showing) {
        driver->Touch({540, 600});
        Tap("setBtn");
        for (int tap = 0; tap < 4; ++tap) Tap("verBtn");
    }
    Look("settings-ohayoo");
    EXPECT_TRUE(Sees("privateBtn"));
    Tap("verBtn");
    EXPECT_TRUE(Sees("OhayooInfo"));
    EXPECT_FALSE(SeesSettings());
}

}  // namespace

}  // namespace tavrelle
