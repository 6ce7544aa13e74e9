#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace tavrelle {

/// Asks a display server for its first answer, within a time limit. The window system's own connect waits for ever on
/// a server that takes the connection and never answers (a stalled forwarding, a frozen server); this does not.
class DisplayProbe {
public:
    enum class Outcome {
        /// Something answered, or hung up: the window system can have its say.
        Answered,
        /// The connection was taken, or is still being made, and nothing came back in time.
        Silent,
        /// Nothing listens there.
        Absent,
    };

    /// An X display named as in DISPLAY: `:0`, `unix:0`, `host:0.1`, `tcp/host:0`, `[::1]:0`.
    static Outcome X11(const std::string& display, std::chrono::milliseconds patience);
    /// A Wayland compositor by the path of its socket.
    static Outcome Wayland(const std::filesystem::path& socket, std::chrono::milliseconds patience);
};

}  // namespace tavrelle
