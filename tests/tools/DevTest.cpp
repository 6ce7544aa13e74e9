#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "support/Environment.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// `./dev play` in a fresh clone, from a terminal that reaches no desktop: it says so at once, in the game's words,
/// instead of installing and building for many minutes first.
TEST(DevTest, PlaySaysThatThereIsNoDisplayBeforeItInstallsOrBuilds) {
    const TempFolder clone, runtime;
    for (const char* file : {"dev", "packages.txt"}) fs::copy(fs::path(TAVRELLE_SOURCE_DIR) / file, clone / file);
    const Environment terminal({{"DISPLAY", std::nullopt},
                                {"WAYLAND_DISPLAY", std::nullopt},
                                {"WAYLAND_SOCKET", std::nullopt},
                                {"SDL_VIDEODRIVER", std::nullopt},
                                {"XDG_RUNTIME_DIR", runtime.Path().string()}});
    Process play(clone / "dev", {"play"}, true);
    EXPECT_EQ(
        play.ReadToEnd(20s),
        "tavrelle: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and the game needs a desktop session\n");
    play.Kill();
    EXPECT_EQ(play.ExitStatus(), EXIT_FAILURE);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(clone.Path())) left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"dev", "packages.txt"}));
}

}  // namespace

}  // namespace tavrelle
