#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/widgets/text/TextInput.h"
#include "support/DesktopInputMethod.h"
#include "support/Environment.h"
#include "support/GameTest.h"
#include "support/TestKeyStore.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;

/// The game in a real window, typed into through the events that SDL sends it for a pinyin input method.
class InputMethodTest : public GameTest {
protected:
    void SetUp() override {
        // A window keeps its keys in the desktop's key store.
        if (!TestKeyStore::IsThere()) GTEST_SKIP() << TestKeyStore::kAbsence;
        options.headless = false;
        options.windowSize = PixelSize{540, 1080};
        Start();
        Tap("okGButton");
    }

    TextInput& Input(std::string_view path) const { return dynamic_cast<TextInput&>(driver->Get(path)); }
    /// What the field shows, with the composition.
    std::string Shown(std::string_view path) const { return Input(path).PlainText(); }

    /// Where the field draws its caret, as the caret before that character of what it shows.
    void ExpectCaretBefore(std::string_view path, std::size_t index) const {
        EXPECT_EQ(Input(path).DrawnCaret().position.x, Laid(path).CaretX(index)) << index;
    }

    const Environment noDesktop{{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}}};
};

struct Composing {
    std::string beforeCursor, afterCursor;
    /// What the field shows, and the character that its caret stands before.
    std::string shown;
    std::size_t caret = 0;
};

TEST_F(InputMethodTest, ACompositionShowsWholeHoweverLongWithTheCaretWhereTheInputMethodsCursorIs) {
    const std::string path = "LoginTap/accountInput";
    Tap(path);
    const std::vector<Composing> typing{
        {"song jiang ye shi yi ge hao ren", "", "song jiang ye shi yi ge hao ren", 31},
        {"song jiang ye shi yi ge hao ren a", "", "song jiang ye shi yi ge hao ren a", 33},
        // Left three times, then x.
        {"song jiang ye shi yi ge hao ren ", "a", "song jiang ye shi yi ge hao ren a", 32},
        {"song jiang ye shi yi ge hao re", "n a", "song jiang ye shi yi ge hao ren a", 30},
        {"song jiang ye shi yi ge hao r", "en a", "song jiang ye shi yi ge hao ren a", 29},
        {"song jiang ye shi yi ge hao r x ", "en a", "song jiang ye shi yi ge hao r x en a", 32},
        // Home.
        {"", "song jiang ye shi yi ge hao r x en a", "song jiang ye shi yi ge hao r x en a", 0},
    };
    for (const Composing& composing : typing) {
        DesktopInputMethod::Compose(composing.beforeCursor, composing.afterCursor);
        driver->Frame();
        EXPECT_EQ(Shown(path), composing.shown);
        ExpectCaretBefore(path, composing.caret);
    }
    EXPECT_EQ(Input(path).Text(), "");

    DesktopInputMethod::Commit("宋江也是一个好人啊");
    DesktopInputMethod::Compose("");
    DesktopInputMethod::Key(SDLK_LEFT);
    DesktopInputMethod::Compose("song jia", "ng");
    driver->Frame();
    EXPECT_EQ(Shown(path), "宋江也是一个好人song jiang啊");
    ExpectCaretBefore(path, 8 + 8);
    Look("input-method-caret");
}

/// SDL's off-screen driver reads no keyboard layout, as a desktop whose layout cannot be read: there a password takes
/// the desktop's text.
TEST_F(InputMethodTest, APasswordWhereNoLayoutCanBeReadTakesTheDesktopsText) {
    Tap("regBtn");
    driver->Type("accountInput", "songjiang");
    for (const char* path : {"passInput", "passConInput"}) {
        Tap(path);
        EXPECT_TRUE(SDL_IsTextInputActive());
        DesktopInputMethod::Commit("mima12");
        driver->Frame();
        EXPECT_EQ(Text(path), "******");
    }
    Tap("confirmBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("注册成功"));
}

}  // namespace

}  // namespace tavrelle
