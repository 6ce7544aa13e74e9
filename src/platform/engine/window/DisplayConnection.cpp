#include "platform/engine/window/DisplayConnection.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/engine/window/DisplayDeadline.h"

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

std::string SilentLine() {
    return fmt::format("the display {} did not answer within {} seconds, and {}", Displays(),
                       DisplayConnection::kPatience.count(), kNeedsDesktop);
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
    // Ctrl-C and SIGTERM stay the game's: SDL's handlers would swallow them wherever no frame reads its queue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A composition comes whole and with its cursor, however long it is, rather than in pieces without one.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    {
        // A display that takes the connection and never answers would hold the window system's connect for ever.
        const DisplayDeadline deadline(kPatience, SilentLine());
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
