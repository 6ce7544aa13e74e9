#include "platform/engine/window/DisplayConnection.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/engine/window/DisplayDeadline.h"
#include "platform/engine/window/DisplayProbe.h"

namespace tavrelle {

namespace {

constexpr const char* kNeedsDesktop = "the game needs a desktop session";
constexpr const char* kDefaultWayland = "wayland-0";

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string Variable(const char* variable) {
    return IsSet(variable) ? std::getenv(variable) : "";
}

/// Where the Wayland library looks for the compositor's socket; absent where it would not look at all.
std::optional<std::filesystem::path> WaylandSocket() {
    const std::filesystem::path name = IsSet("WAYLAND_DISPLAY") ? Variable("WAYLAND_DISPLAY") : kDefaultWayland;
    if (name.is_absolute()) return name;
    if (!IsSet("XDG_RUNTIME_DIR")) return std::nullopt;
    return std::filesystem::path(Variable("XDG_RUNTIME_DIR")) / name;
}

/// Whether a Wayland compositor may be listening where the client library looks when WAYLAND_DISPLAY is not set.
bool HasDefaultWaylandSocket() {
    std::error_code unreadable;
    return IsSet("XDG_RUNTIME_DIR") &&
           std::filesystem::exists(std::filesystem::path(Variable("XDG_RUNTIME_DIR")) / kDefaultWayland, unreadable);
}

/// Refuses to start where no desktop can be reached, before SDL falls back to drawing where nobody sees it.
/// A video driver named in SDL_VIDEODRIVER is taken as asked for.
void RequireDesktop() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool mayHaveWayland = IsSet("WAYLAND_DISPLAY") || IsSet("WAYLAND_SOCKET") || HasDefaultWaylandSocket();
    // Spares the player the Wayland library's own complaint when only X can be there.
    if (!mayHaveWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (mayHaveWayland || IsSet("DISPLAY")) return;
    throw std::runtime_error(
        fmt::format("no display: neither DISPLAY nor WAYLAND_DISPLAY is set, and {}", kNeedsDesktop));
}

std::string SilentLine(const std::string& display) {
    return fmt::format("the display {} did not answer within {} seconds, and {}", display,
                       DisplayConnection::kPatience.count(), kNeedsDesktop);
}

std::runtime_error Silent(const std::string& display) {
    return std::runtime_error(SilentLine(display));
}

/// Asks the displays in the order that SDL tries them: the first that takes the connection is the one it would use.
void RequireAnswer() {
    const std::string driver = Variable("SDL_VIDEODRIVER");
    if (IsSet("DISPLAY") && (driver.empty() || driver == "x11")) {
        const auto outcome = DisplayProbe::X11(Variable("DISPLAY"), DisplayConnection::kPatience);
        if (outcome == DisplayProbe::Outcome::Silent) throw Silent("DISPLAY=" + Variable("DISPLAY"));
        if (outcome == DisplayProbe::Outcome::Answered) return;
    }
    // The Wayland library takes a socket that it is handed as it is.
    if (IsSet("WAYLAND_SOCKET") || !(driver.empty() || driver == "wayland")) return;
    const auto socket = WaylandSocket();
    if (socket && DisplayProbe::Wayland(*socket, DisplayConnection::kPatience) == DisplayProbe::Outcome::Silent)
        throw Silent(IsSet("WAYLAND_DISPLAY") ? "WAYLAND_DISPLAY=" + Variable("WAYLAND_DISPLAY")
                                              : "the default Wayland display");
}

/// Whether SDL has come to a real desktop rather than one of its stand-ins.
bool IsOnDesktop() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return driver == "x11" || driver == "wayland" || IsSet("SDL_VIDEODRIVER");
}

std::string Displays() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (IsSet(variable)) named += fmt::format("{}{}={}", named.empty() ? "" : ", ", variable, Variable(variable));
    }
    return named.empty() ? "the default Wayland display" : named;
}

std::runtime_error Unreachable(const std::string& why) {
    return std::runtime_error(fmt::format("cannot reach the display {} ({}), and {}", Displays(), why, kNeedsDesktop));
}

}  // namespace

DisplayConnection::DisplayConnection() {
    // Another connection has asked already.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    RequireDesktop();
    RequireAnswer();
    // Ctrl-C and SIGTERM stay the game's: SDL's handlers would swallow them wherever no frame reads its queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    {
        // A display that answered the first question may still stall the window system's own.
        const DisplayDeadline deadline(kPatience, SilentLine(Displays()));
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Unreachable(SDL_GetError());
    }
    if (!IsOnDesktop()) {
        const std::string driver = SDL_GetCurrentVideoDriver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Unreachable("only the " + driver + " video driver is left");
    }
}

DisplayConnection::~DisplayConnection() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace tavrelle
