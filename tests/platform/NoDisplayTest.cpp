#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;

/// Long enough for a loaded machine to start the program; a program that runs on past it is still running unseen.
constexpr auto kEndsWithin = 20s;

/// Sets or clears variables of this process's environment, which the program it starts inherits, for a while.
class Environment {
public:
    explicit Environment(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
        for (const auto& [name, value] : changes) {
            const char* before = std::getenv(name.c_str());
            saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            Set(name, value);
        }
    }
    Environment(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : saved) Set(name, value);
    }

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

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

}  // namespace

}  // namespace tavrelle
