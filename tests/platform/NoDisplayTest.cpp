#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/Environment.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;

/// Long enough for a loaded machine to start the program; a program that runs on past it is still running unseen.
constexpr auto kEndsWithin = 20s;

struct Terminal {
    std::optional<std::string> display;
    std::string said;
    std::optional<std::string> wayland = std::nullopt;
    /// Off-screen drawing, asked for by name, is let through.
    std::optional<std::string> videoDriver = std::nullopt;
    int status = EXIT_FAILURE;
    /// Where the Wayland library looks when WAYLAND_DISPLAY is not set, something lies that answers nothing.
    bool defaultWaylandSocket = false;
};

/// The game started from a terminal that reaches no desktop: over ssh, on a console, in a container.
TEST(NoDisplayTest, TheGameSaysThatItNeedsADesktopSessionAndEnds) {
    const TempFolder runtime, runtimeWithSocket, data;
    std::ofstream(runtimeWithSocket / "wayland-0").put('\0');
    const std::vector<Terminal> terminals{
        {std::nullopt,
         "tavrelle: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and the game needs a desktop session\n"},
        {":4077",
         "tavrelle: cannot reach the display DISPLAY=:4077 (x11 not available), and the game needs a desktop "
         "session\n"},
        {std::nullopt,
         "tavrelle: cannot reach the display WAYLAND_DISPLAY=wayland-4077 (only the offscreen video driver is left), "
         "and the game needs a desktop session\n",
         "wayland-4077"},
        {std::nullopt, "", std::nullopt, "offscreen", EXIT_SUCCESS},
        {std::nullopt,
         "tavrelle: cannot reach the display the default Wayland display (only the offscreen video driver is left), "
         "and the game needs a desktop session\n",
         std::nullopt, std::nullopt, EXIT_FAILURE, true},
    };
    for (const Terminal& terminal : terminals) {
        const Environment environment(
            {{"DISPLAY", terminal.display},
             {"WAYLAND_DISPLAY", terminal.wayland},
             {"WAYLAND_SOCKET", std::nullopt},
             {"SDL_VIDEODRIVER", terminal.videoDriver},
             // What the drawing libraries keep until the end is theirs, not the game's.
             {"LSAN_OPTIONS", terminal.videoDriver ? std::optional<std::string>("detect_leaks=0") : std::nullopt},
             {"XDG_RUNTIME_DIR", (terminal.defaultWaylandSocket ? runtimeWithSocket : runtime).Path().string()}});
        Process game("tavrelle", {"--data-dir", data.Path(), "--smoke"}, true);
        const std::string where =
            terminal.display.value_or(terminal.wayland.value_or(terminal.videoDriver.value_or("wayland-0")));
        EXPECT_EQ(game.ReadToEnd(kEndsWithin), terminal.said) << where;
        game.Kill();
        EXPECT_EQ(game.ExitStatus(), terminal.status) << where;
    }
}

}  // namespace

}  // namespace tavrelle
