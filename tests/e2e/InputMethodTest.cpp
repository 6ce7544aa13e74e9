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
using testing::IsEmpty;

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

    /// m, i, m, a, 1, 2 as SDL passes them on with fcitx's pinyin on. While the game keeps text input on, the input
    /// method composes the letters, and 1 picks its first candidate; while the game keeps it off, they come as keys.
    void TypeMima12() {
        if (!SDL_IsTextInputActive()) {
            for (const char key : std::string_view("mima12")) DesktopInputMethod::Key(key);
        } else {
            for (const char* composed : {"m", "mi", "mi m", "mi ma"}) DesktopInputMethod::Compose(composed);
            DesktopInputMethod::Commit("密码");
            DesktopInputMethod::Compose("");
            DesktopInputMethod::Key('2');
            DesktopInputMethod::Commit("2");
        }
        driver->Frame();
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

TEST_F(InputMethodTest, APasswordTypedWithPinyinOnGoesInAsTypedAndNothingOfItShowsOutsideTheField) {
    Tap("regBtn");
    driver->Type("accountInput", "songjiang");
    EXPECT_TRUE(SDL_IsTextInputActive());
    for (const char* path : {"passInput", "passConInput"}) {
        Tap(path);
        EXPECT_FALSE(SDL_IsTextInputActive()) << "The input method stays off, and shows no candidates.";
        TypeMima12();
        EXPECT_EQ(Text(path), "******");
    }
    Tap("confirmBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("注册成功"));

    driver->Type("LoginTap/accountInput", "songjiang");
    EXPECT_TRUE(SDL_IsTextInputActive());
    Tap("LoginTap/passInput");
    TypeMima12();
    DesktopInputMethod::Key(SDLK_BACKSPACE);
    DesktopInputMethod::Key('2', KMOD_SHIFT);
    driver->Frame();
    EXPECT_EQ(Input("LoginTap/passInput").Text(), "mima1@");
    DesktopInputMethod::Key(SDLK_BACKSPACE);
    DesktopInputMethod::Key(SDLK_KP_2, KMOD_NUM);
    driver->Frame();
    Tap("LoginTap/loginBtn");
    WaitFor("Menu");
    EXPECT_THAT(TakeTips(), IsEmpty());
}

}  // namespace

}  // namespace tavrelle
