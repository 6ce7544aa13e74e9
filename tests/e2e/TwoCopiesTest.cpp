#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>
#include <gmock/gmock.h>
#include <signal.h>

#include "platform/engine/run/ScopeGuard.h"
#include "support/Environment.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/Within.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;

/// What a folder holds: each file's size and time of change, by its path.
using Listing = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;

/// The pictures that the running copy's worker keeps meanwhile are left out.
Listing List(const fs::path& folder) {
    Listing listing;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path().filename() == "Rasters") {
            entry.disable_recursion_pending();
            continue;
        }
        listing[entry->path().string()] = {entry->is_regular_file() ? entry->file_size() : 0, entry->last_write_time()};
    }
    return listing;
}

/// The game started twice on one data folder, by a double start from a terminal or a launcher.
class TwoCopiesTest : public GameTest {
protected:
    std::string Busy(const std::string& program) const {
        return program + ": the game is already running with the data folder " + dataFolder.Path().string() + "\n";
    }
};

TEST_F(TwoCopiesTest, TheSecondCopySaysSoBeforeItWritesAndTheFirstKeepsItsVisitor) {
    Play();
    const std::string visitor = Model().GetPlayerId();
    const Listing before = List(dataFolder.Path());
    // Drawing off the screen stands in for the desktop; what the drawing libraries keep to the end is theirs.
    const Environment desktop({{"SDL_VIDEODRIVER", "offscreen"}, {"LSAN_OPTIONS", "detect_leaks=0"}});
    for (const std::string program : {"tavrelle-driver", "tavrelle"}) {
        Process second(program, {"--data-dir", dataFolder.Path(), "--server", options.server, "--smoke"}, true);
        EXPECT_EQ(second.ReadToEnd(std::chrono::seconds(20)), Busy(program));
        second.Kill();
        EXPECT_EQ(second.ExitStatus(), EXIT_FAILURE) << program;
    }
    EXPECT_EQ(List(dataFolder.Path()), before);

    Wait(1);
    EXPECT_TRUE(Sees("Menu"));
    Stop();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), visitor);
}

/// The hold is the system's: a copy that was killed leaves none behind.
TEST_F(TwoCopiesTest, ACopyThatWasKilledHoldsTheFolderNoLonger) {
    Play();
    const std::string visitor = Model().GetPlayerId();
    Stop();
    Process killed("tavrelle-driver", {"--data-dir", dataFolder.Path(), "--server", options.server});
    killed.WriteLine(R"({"do":"wait","seconds":0.1})");
    ASSERT_EQ(killed.ReadLine(), R"({"ok":true})");
    Process second("tavrelle-driver", {"--data-dir", dataFolder.Path(), "--server", options.server}, true);
    EXPECT_EQ(second.ReadToEnd(std::chrono::seconds(20)), Busy("tavrelle-driver"));
    killed.Kill();
    EXPECT_EQ(killed.ExitStatus(), -1);

    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), visitor);
}

/// A program that the game starts, as a browser for the privacy policy, lives on after the game: it takes no hold on
/// the data folder with it, and the next start plays.
TEST_F(TwoCopiesTest, ABrowserThatTheGameOpenedDoesNotKeepTheNextStartOut) {
    const TempFolder commands;
    const fs::path opened = commands / "opened";
    // The browser is opened as the window system opens it, and stays.
    std::ofstream(commands / "xdg-open") << "#!/bin/sh\necho $$ > " << opened << ".part && mv " << opened << ".part "
                                         << opened << "\nexec sleep 60\n";
    fs::permissions(commands / "xdg-open", fs::perms::owner_all);
    const Environment path({{"PATH", commands.Path().string() + ":" + std::getenv("PATH")}});
    Play();
    const std::string visitor = Model().GetPlayerId();
    ASSERT_EQ(SDL_OpenURL("https://example.com/privacy"), 0);
    std::optional<pid_t> browser;
    ASSERT_TRUE(Within(std::chrono::seconds(20), [&] {
        std::ifstream pid(opened);
        if (pid_t read = 0; pid >> read) browser = read;
        return browser.has_value();
    })) << "The browser was not opened.";
    const ScopeGuard closed([&] { kill(*browser, SIGKILL); });
    Stop();
    Start();
    WaitFor("Menu");
    EXPECT_EQ(Model().GetPlayerId(), visitor);
}

}  // namespace

}  // namespace tavrelle
