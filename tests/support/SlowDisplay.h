#pragma once

#include <atomic>
#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "support/SilentListener.h"

namespace tavrelle {

/// A real X display, the virtual one of Xvfb, behind a forwarding that takes its time over each new connection, as a
/// slow remote display does. After a number of connections it may fall silent: it takes the next ones
/// and never answers, as a display that freezes.
class SlowDisplay {
public:
    struct Pace {
        std::chrono::milliseconds perConnection{};
        /// The connections that are answered at all.
        int answered = std::numeric_limits<int>::max();
    };

    /// Throws when Xvfb cannot be started.
    explicit SlowDisplay(Pace pace);
    SlowDisplay(const SlowDisplay&) = delete;
    ~SlowDisplay();

    /// What DISPLAY names it by.
    std::string Name() const;

private:
    SlowDisplay(Pace pace, std::pair<SilentListener, int> forwarded);
    void Serve();
    void Forward(int client, bool answers) const;

    Pace pace;
    pid_t xvfb = 0;
    int number = 0;
    SilentListener listener;
    int forwardedNumber;
    std::atomic<bool> stopping = false;
    std::vector<std::thread> forwardings;
    std::thread server;
};

}  // namespace tavrelle
