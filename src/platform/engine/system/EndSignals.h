#pragma once

#include <optional>

namespace tavrelle {

/// Ctrl-C, SIGTERM and SIGHUP (the terminal closed). While the frame loop runs, the first of them asks it to end as
/// closing the window does, so that the game keeps what it holds; when that end takes more than a few seconds (the
/// window system is stuck, say), at any other time, and the second time, they end the process at once, as they do any
/// program. The window system's own handlers are never installed: they only post a request that nothing may read.
class EndSignals {
public:
    /// How long the game has, from the signal, to end in order.
    static constexpr unsigned kEndsWithinSeconds = 3;

    /// Takes the signals for the frame loop while it lives.
    class Loop {
    public:
        Loop();
        Loop(const Loop&) = delete;
        ~Loop();
    };

    /// The signal that asked the frame loop to end, if one has.
    static std::optional<int> Asked();
};

}  // namespace tavrelle
