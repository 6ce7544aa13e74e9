#include <chrono>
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
#include "support/TestKeyStore.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

/// Long enough for a loaded machine to pass a few key presses from the X server to the window.
constexpr auto kKeysArriveWithin = 20s;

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

    /// Presses the keys in the emptied field and gives what it took. The last key, Home, tells when the window has
    /// had them all: the caret then stands before the first character.
    std::string TypedInto(std::string_view path, std::string_view keys) {
        Tap(path);
        Input(path).SetText("");
        display.Press(std::string(keys) + " HOME");
        const auto deadline = std::chrono::steady_clock::now() + kKeysArriveWithin;
        while (!CaretAtStartOfText(path) && std::chrono::steady_clock::now() < deadline) driver->Frame();
        return Input(path).Text();
    }

    bool CaretAtStartOfText(std::string_view path) const {
        return !Input(path).Text().empty() && Input(path).DrawnCaret().position.x == Laid(path).CaretX(0);
    }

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
};

struct Typing {
    std::string layout, variant, options;
    /// The keys by their places, as the keyboard extension names them.
    std::string keys;
    /// What the desktop types for them.
    std::string typed;
};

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
    };
    for (const Typing& typing : typings) {
        SCOPED_TRACE(typing.layout + "(" + typing.variant + ") " + typing.options + ": " + typing.keys);
        display.SetLayout(typing.layout, typing.variant, typing.options);
        EXPECT_EQ(TypedInto("LoginTap/accountInput", typing.keys), typing.typed);
        const std::string password = TypedInto("LoginTap/passInput", typing.keys);
        EXPECT_EQ(password, typing.typed);
        EXPECT_FALSE(SDL_IsTextInputActive()) << "No input method sees the keys of a password.";
        if (password != typing.typed) continue;
        Register(typing.typed, typing.typed);
        Tap("LoginTap/loginBtn");
        WaitFor("Menu");
        EXPECT_THAT(TakeTips(), IsEmpty());
        driver->Settle();
        LogOut();
        WaitFor("LoginTap");
    }
}

}  // namespace

}  // namespace tavrelle
