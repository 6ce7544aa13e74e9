#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/Environment.h"
#include "support/Process.h"
#include "support/SilentListener.h"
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

/// What the sanitizers are to say of the libraries' leaks: without a session bus the bus library keeps its complaint.
std::string LeakOptions(const TempFolder& folder, bool drawsOffScreen) {
    const std::filesystem::path suppressions = folder / "leaks.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    // What the drawing libraries keep until the end is theirs, not the game's.
    return "print_suppressions=0:suppressions=" + suppressions.string() + (drawsOffScreen ? ":detect_leaks=0" : "");
}

/// The game started from a terminal that reaches no desktop: over ssh, on a console, in a container; with a session bus
/// or without one.
TEST(NoDisplayTest, TheGameSaysThatItNeedsADesktopSessionAndEnds) {
    const TempFolder runtime, runtimeWithSocket, data, sanitizers;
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
             {"LSAN_OPTIONS", LeakOptions(sanitizers, terminal.videoDriver.has_value())},
             {"XDG_RUNTIME_DIR", (terminal.defaultWaylandSocket ? runtimeWithSocket : runtime).Path().string()}});
        Process game("tavrelle", {"--data-dir", data.Path(), "--smoke"}, true);
        const std::string where =
            terminal.display.value_or(terminal.wayland.value_or(terminal.videoDriver.value_or("wayland-0")));
        EXPECT_EQ(game.ReadToEnd(kEndsWithin), terminal.said) << where;
        game.Kill();
        EXPECT_EQ(game.ExitStatus(), terminal.status) << where;
    }
}

/// The X display numbers from here on are far from any real one; display N listens on TCP port 6000 + N.
constexpr int kFirstSilentDisplay = 4100;
constexpr int kFirstX11Port = 6000;
constexpr int kDisplaysTried = 100;
constexpr const char* kSilentLine = "did not answer within 5 seconds, and the game needs a desktop session\n";

/// An X display on a socket of no file, as the X library looks for first: `:N` then names it.
std::pair<SilentListener, int> SilentAbstractX11Display() {
    for (int number = kFirstSilentDisplay;; ++number) {
        try {
            return {SilentListener::Local(std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(number)), number};
        } catch (const std::runtime_error&) {
            if (number >= kFirstSilentDisplay + kDisplaysTried) throw;
        }
    }
}

struct SilentDisplay {
    std::optional<std::string> x11;
    std::optional<std::string> wayland;
    std::string said;
};

/// A display that takes the connection and never answers: a stalled X forwarding, a frozen X server or compositor.
/// The game names it and ends within a few seconds; nor does a game that cannot be seen make its data folder.
TEST(NoDisplayTest, ADisplayThatNeverAnswersIsNamedWithinSecondsAndTheDataFolderIsLeftUnmade) {
    const TempFolder runtime, folder;
    const SilentListener tcp = SilentListener::Tcp(kFirstX11Port + kFirstSilentDisplay);
    const auto [local, localNumber] = SilentAbstractX11Display();
    const SilentListener compositor = SilentListener::Local(folder / "compositor");
    const std::string overTcp = "127.0.0.1:" + std::to_string(tcp.port - kFirstX11Port);
    const std::string onThisMachine = ":" + std::to_string(localNumber);
    const std::string wayland = (folder / "compositor").string();
    const std::vector<SilentDisplay> displays{
        {overTcp, std::nullopt, "tavrelle: the display DISPLAY=" + overTcp + " " + kSilentLine},
        {onThisMachine, std::nullopt, "tavrelle: the display DISPLAY=" + onThisMachine + " " + kSilentLine},
        {std::nullopt, wayland, "tavrelle: the display WAYLAND_DISPLAY=" + wayland + " " + kSilentLine},
        {std::nullopt, std::nullopt,
         "tavrelle: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and the game needs a desktop session\n"},
    };
    const std::filesystem::path data = folder / "data";
    for (const SilentDisplay& display : displays) {
        const Environment environment({{"DISPLAY", display.x11},
                                       {"WAYLAND_DISPLAY", display.wayland},
                                       {"WAYLAND_SOCKET", std::nullopt},
                                       {"SDL_VIDEODRIVER", std::nullopt},
                                       {"XDG_RUNTIME_DIR", runtime.Path().string()}});
        Process game("tavrelle", {"--data-dir", data, "--smoke"}, true);
        EXPECT_EQ(game.ReadToEnd(kEndsWithin), display.said);
        game.Kill();
        EXPECT_EQ(game.ExitStatus(), EXIT_FAILURE) << display.said;
        EXPECT_FALSE(std::filesystem::exists(data)) << display.said;
    }
}

/// Ctrl-C and SIGTERM end a game that waits for a display that never answers, as they end any program.
TEST(NoDisplayTest, CtrlCAndSigtermEndTheGameWhileItWaitsForTheDisplay) {
    const TempFolder runtime, data;
    for (const int signal : {SIGINT, SIGTERM}) {
        // A new one each time: a knock of the copy before would still be at the door.
        const SilentListener display = SilentListener::Tcp(kFirstX11Port + kFirstSilentDisplay);
        const Environment environment({{"DISPLAY", "127.0.0.1:" + std::to_string(display.port - kFirstX11Port)},
                                       {"WAYLAND_DISPLAY", std::nullopt},
                                       {"WAYLAND_SOCKET", std::nullopt},
                                       {"SDL_VIDEODRIVER", std::nullopt},
                                       {"XDG_RUNTIME_DIR", runtime.Path().string()}});
        Process game("tavrelle", {"--data-dir", data.Path(), "--smoke"}, true);
        ASSERT_TRUE(display.Knocked(kEndsWithin)) << signal;
        game.Signal(signal);
        EXPECT_EQ(game.ReadToEnd(kEndsWithin), "") << signal;
        game.Kill();
        EXPECT_EQ(game.EndingSignal(), signal);
    }
}

}  // namespace

}  // namespace tavrelle
