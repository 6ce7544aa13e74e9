#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "core/data/JsonValue.h"
#include "core/text/StringExtension.h"
#include "platform/widgets/text/TextInput.h"
#include "support/Environment.h"
#include "support/GameTest.h"
#include "support/LayoutDisplay.h"
#include "support/TempFolder.h"
#include "support/TestKeyStore.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

/// Long enough for a loaded machine to pass a few key presses from the X server to the window.
constexpr auto kKeysArriveWithin = 20s;

struct Typing {
    std::string layout, variant, options;
    /// The keys by their places, as the keyboard extension names them.
    std::string keys;
    /// What the desktop types for them.
    std::string typed;
};

/// The game in a real window on an X server with the player's keyboard layout, typed into by keys pressed as the
/// keyboard sends them.
class KeyboardLayoutTest : public GameTest {
protected:
    void SetUp() override {
        // A window keeps its keys in the desktop's key store.
        if (!TestKeyStore::IsThere()) GTEST_SKIP() << TestKeyStore::kAbsence;
        if (display.Absence()) GTEST_SKIP() << *display.Absence();
        options.headless = false;
        options.windowSize = PixelSize{540, 1080};
        Start();
        display.FocusTheWindow();
        Tap("okGButton");
    }
    // The window goes before its display does.
    void TearDown() override { Stop(); }

    TextInput& Input(std::string_view path) const { return dynamic_cast<TextInput&>(driver->Get(path)); }

    /// Presses the keys in the emptied field and gives what it took. Home tells when the window has had the keys
    /// before it: the caret then stands before the first character; End puts it back after the last.
    std::string TypedInto(std::string_view path, std::string_view keys) {
        Tap(path);
        Input(path).SetText("");
        display.Press(keys, [&] {
            PressAndWaitForTheCaret(path, "HOME", true);
            PressAndWaitForTheCaret(path, "END", false);
        });
        PressAndWaitForTheCaret(path, "HOME", true);
        return Input(path).Text();
    }

    void PressAndWaitForTheCaret(std::string_view path, std::string_view key, bool atStart) {
        display.Press(key);
        const auto deadline = std::chrono::steady_clock::now() + kKeysArriveWithin;
        while (CaretAtStartOfText(path) != atStart && std::chrono::steady_clock::now() < deadline) driver->Frame();
    }

    /// False also while the field is empty.
    bool CaretAtStartOfText(std::string_view path) const {
        return !Input(path).Text().empty() && Input(path).DrawnCaret().position.x == Laid(path).CaretX(0);
    }

    void ExpectBothFieldsTypeItAndItLogsIn(const Typing& typing);

    void Register(const std::string& account, const std::string& password) {
        backend->Handle({"/user/register",
                         JsonValue{{"phone", account}, {"password", StringExtension::GetMD5_16(password)}}.dump()});
    }

    LayoutDisplay display;
    /// Drawn in memory, so that no graphics driver comes and goes with what it keeps.
    const Environment onTheDisplay{{{"SDL_VIDEODRIVER", "x11"},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"SDL_RENDER_DRIVER", "software"},
                                    {"SDL_FRAMEBUFFER_ACCELERATION", "0"}}};
    /// A player of a UTF-8 locale with no compose files of their own, unless a test says otherwise.
    const TempFolder home;
    const Environment player{{{"HOME", home.Path().string()},
                              {"XDG_CONFIG_HOME", std::nullopt},
                              {"XCOMPOSEFILE", std::nullopt},
                              {"LANG", "C.UTF-8"},
                              {"LC_ALL", std::nullopt},
                              {"LC_CTYPE", std::nullopt}}};
};

/// The keys type the text in the account field and in the password field alike, and the account of that name and
/// password logs in.
void KeyboardLayoutTest::ExpectBothFieldsTypeItAndItLogsIn(const Typing& typing) {
    EXPECT_EQ(TypedInto("LoginTap/accountInput", typing.keys), typing.typed);
    const std::string password = TypedInto("LoginTap/passInput", typing.keys);
    EXPECT_EQ(password, typing.typed);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "No input method sees the keys of a password.";
    if (password != typing.typed) return;
    Register(typing.typed, typing.typed);
    Tap("LoginTap/loginBtn");
    WaitFor("Menu");
    EXPECT_THAT(TakeTips(), IsEmpty());
    driver->Settle();
    LogOut();
    WaitFor("LoginTap");
}

TEST_F(KeyboardLayoutTest, APasswordTakesWhatTheSameKeysTypeInTheAccountFieldOnThePlayersLayout) {
    const std::vector<Typing> typings{
        {"fr", "", "", "AD01 AB05 AB03 LFSH+AE01 LFSH+AE02 LFSH+AE03", "abc123"},
        {"fr", "", "", "LFSH+AC10 AD08 AC10 AD01 LFSH+AE01 LFSH+AE02 RALT+AE10 RALT+AE03", "Mima12@#"},
        {"de", "", "", "LFSH+AB07 AD08 AB07 AC01 AE01 AE02 RALT+AD01 BKSL", "Mima12@#"},
        {"de", "", "", "LFSH+AD02 AD07 LFSH+AE02 LFSH+AC02 AD09 AB06 AC05 LFSH+AE07 AE01", "Wu\"Song/1"},
        {"de", "", "", "CAPS AD10 AC11 AC02 AC02 AD02 AC10 AD04 AC03 AE01 CAPS", "PÄSSWÖRD1"},
        // The dead acute, then e; before them a key of which SDL makes no key event.
        {"de", "", "", "AB03 AC01 AC04 I120 AE12 AD03 AE01 AE02 AE03", "café123"},
        {"us", "intl", "", "AB03 AC01 AC04 AC11 AD03 AE01 AE02 AE03", "café123"},
        // The keypad's decimal key, with Num Lock on and then off.
        {"de", "", "", "NMLK KP1 KP2 KPDL KP5 AC01 AB05 AB03 NMLK KPDL", "12,5abc"},
        // The compose key, then a and e.
        {"us", "", "compose:ralt", "RALT AC01 AD03 AB05 AC01 AB06 AC05 AE01", "æbang1"},
        // Two layouts, and Caps Lock switches between them.
        {"us,de", "", "grp:caps_toggle", "AD06 CAPS AD06 AC11 LFSH+AE03 CAPS AE01 AE02", "yzä§12"},
        {"us", "", "", "LFSH+AC02 AD09 AB06 AC05 LFSH+AE03 LFSH+AC07 AD08 AC01 AB06 AC05 LFSH+AE11 AE01 AE10 AE08",
         "Song#Jiang_108"},
        // The dead acute, then a key that it does not compose with: neither types anything.
        {"de", "", "", "AE12 AE01 AD01 AD02 AD03 AE02 AE03 AE04", "qwe234"},
        // Ctrl+8 gives DEL, on the keypad too, which the desktop does not type.
        {"us", "", "", "AC01 AB05 AB03 AC03 LCTL+AE08 AC04 AC05", "abcdfg"},
        {"de", "", "", "NMLK AC01 AB05 AB03 AC03 LCTL+KP8 AC04 AC05 NMLK", "abcdfg"},
        // A key held while the next ones go down: c over the dead acute, and Backspace over it.
        {"de", "", "", "AB03+AE12 AD03 AE01 AC01 AB05 AB03", "cé1abc"},
        {"de", "", "", "AD01 AD02 AD03 BKSP+AE12 AD03 AE01 AE02 AE03", "qwé123"},
    };
    for (const Typing& typing : typings) {
        SCOPED_TRACE(typing.layout + "(" + typing.variant + ") " + typing.options + ": " + typing.keys);
        display.SetLayout(typing.layout, typing.variant, typing.options);
        ExpectBothFieldsTypeItAndItLogsIn(typing);
    }
}

/// A password manager's auto-type, `xdotool type` and on-screen keyboards type a character that the layout lacks by
/// binding it to a spare keycode for a moment; `xmodmap` binds one for good. SDL makes no key event of such keycodes.
TEST_F(KeyboardLayoutTest, APasswordTakesTheCharactersThatTheDesktopTypesOnSpareKeycodes) {
    const std::vector<Typing> typings{
        {"us", "", "", "LFSH+AB07 AD08 AB07 AC01 AE01 AE02 LFSH+AE02 LFSH+AE03 {é} {€} {ñ}", "Mima12@#é€ñ"},
        {"de", "", "", "LFSH+AB07 AD08 AB07 AC01 AE01 AE02 RALT+AD01 BKSL RALT+AE07 RALT+AE10 {é} RALT+AD03",
         "Mima12@#{}é€"},
        {"ru", "", "", "LFSH+AB04 AB05 AB04 AC04 AE01 AE02 {a} {b}", "Мима12ab"},
        {"us", "", "", "{密} {码} LFSH+AB07 AD08 AB07 AC01 AE01 AE02", "密码Mima12"},
    };
    for (const Typing& typing : typings) {
        SCOPED_TRACE(typing.layout + ": " + typing.keys);
        display.SetLayout(typing.layout, typing.variant, typing.options);
        ExpectBothFieldsTypeItAndItLogsIn(typing);
    }
    display.SetLayout("us", "", "");
    display.Bind(8, "é");
    display.Bind(248, "ñ");
    ExpectBothFieldsTypeItAndItLogsIn({"us", "", "", "AC01 AB05 AB03 8 AE01 AE02 248 AE03", "abcé12ñ3"});
}

struct Composing {
    Environment::Changes environment;
    /// The player's ~/.XCompose; none where empty.
    std::string ownComposeFile;
    Typing typing;
};

/// The desktop composes its text with the table of the locale that the C library takes from the environment, and
/// reads the player's ~/.XCompose or the file that XCOMPOSEFILE names, but not ~/.config/XCompose.
TEST_F(KeyboardLayoutTest, APasswordComposesWithTheTableAndTheFilesOfTheDesktopsText) {
    // Only what the desktop reads could tell this file from the locale's own table.
    std::filesystem::create_directories(home / ".config");
    std::ofstream(home / ".config" / "XCompose") << "include \"%L\"\n<dead_acute> <e> : \"ė\"\n";
    const TempFolder elsewhere;
    std::ofstream(elsewhere / "Compose") << "include \"%L\"\n<dead_acute> <c> : \"ç\"\n";
    // The international US layout's quote and double quote are dead keys: abc, ' c, ' e, " u.
    const Typing quotes{"us", "intl", "", "AC01 AB05 AB03 AC11 AB03 AC11 AD03 LFSH+AC11 AD07", ""};
    const auto typed = [&](std::string text) { return Typing{quotes.layout, quotes.variant, "", quotes.keys, text}; };
    const Environment::Changes noLocale{{"LANG", std::nullopt}, {"LC_ALL", std::nullopt}, {"LC_CTYPE", std::nullopt}};
    const std::vector<Composing> rows{
        // C's own table, which the X library reads, composes other than en_US.UTF-8's.
        {noLocale, "", typed("abcçéü")},
        {{{"LANG", "C"}}, "", typed("abcçéü")},
        {{{"LC_ALL", "C"}}, "", typed("abcçéü")},
        {{{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}}, "", typed("abcçéü")},
        {{{"LC_CTYPE", "C"}, {"LANG", "C.UTF-8"}}, "", typed("abcçéü")},
        // A locale that the C library lacks leaves it in C.
        {{{"LANG", "de_DE.UTF-8"}}, "", typed("abcçéü")},
        {{{"LC_ALL", "C"}}, "", {"de", "", "", "AE12 AC02 AC01 AB05 AB03 AE01 AE02 AE03", "abc123"}},
        {{}, "", typed("abcćéü")},
        {{}, "include \"%L\"\n<dead_diaeresis> <u> : \"ǚ\"\n", typed("abcćéǚ")},
        {{{"XCOMPOSEFILE", (elsewhere / "Compose").string()}}, "", typed("abcçéü")},
    };
    for (const Composing& row : rows) {
        std::string named;
        for (const auto& [name, value] : row.environment) named += name + "=" + value.value_or("") + " ";
        SCOPED_TRACE(named + row.ownComposeFile + row.typing.keys);
        Stop();
        const Environment environment(row.environment);
        std::filesystem::remove(home / ".XCompose");
        if (!row.ownComposeFile.empty()) std::ofstream(home / ".XCompose") << row.ownComposeFile;
        Start();
        display.SetLayout(row.typing.layout, row.typing.variant, row.typing.options);
        display.FocusTheWindow();
        ExpectBothFieldsTypeItAndItLogsIn(row.typing);
    }
}

}  // namespace

}  // namespace tavrelle
