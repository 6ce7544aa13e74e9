#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tavrelle {

/// A time limit on a call into the window system that cannot be given one: once the display has been silent that
/// long, the process ends with the line it was given. The call may have the display's lock or be deep in a library, so
/// nothing is unwound; nothing of the game is running yet to be lost.
///
/// The window system opens the display several times at start, and a slow display takes its time over each: every
/// connection that the call opens means that the one before has been answered, and starts the limit afresh. A display
/// that answers is never given up, however slowly it does.
class DisplayDeadline {
public:
    /// How often the watcher looks for a new connection.
    static constexpr std::chrono::milliseconds kLookEvery{100};

    DisplayDeadline(std::chrono::milliseconds limit, std::string line);
    DisplayDeadline(const DisplayDeadline&) = delete;
    /// The call has come back in time.
    ~DisplayDeadline();

private:
    void Watch(std::chrono::milliseconds limit, const std::string& line);

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watcher;
};

}  // namespace tavrelle
