#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/window/DisplayDeadline.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;

/// Every start in a window waits for the watcher of the display's connect to let go: it does so once the connect has
/// come back, not at its next look for connections, nor at its limit.
TEST(DisplayDeadlineTest, AConnectThatHasComeBackIsLetGoAtOnce) {
    constexpr int kConnects = 3;
    for (int connect = 0; connect < kConnects; ++connect) {
        std::optional<DisplayDeadline> deadline(std::in_place, 1min, "never said");
        // The connect, which lasts until the watcher has looked for connections twice and is halfway to its third look.
        std::this_thread::sleep_for(DisplayDeadline::kLookEvery * 5 / 2);
        const auto back = std::chrono::steady_clock::now();
        deadline.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - back, DisplayDeadline::kLookEvery / 4) << connect;
    }
}

/// How a process that ran the connect under the deadline ended.
struct Ended {
    int status = -1;
    std::string said;
};

/// Runs the connect in a process of its own, since a deadline that passes ends the process.
Ended UnderTheDeadline(std::chrono::milliseconds limit, const std::function<void()>& connect) {
    std::array<int, 2> errors{};
    if (pipe(errors.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        {
            const DisplayDeadline deadline(limit, "the display did not answer");
            connect();
        }
        _exit(EXIT_SUCCESS);
    }
    close(errors[1]);
    Ended ended;
    std::array<char, 256> chunk{};
    for (ssize_t count = 0; (count = read(errors[0], chunk.data(), chunk.size())) > 0;)
        ended.said.append(chunk.data(), static_cast<std::size_t>(count));
    close(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended;
}

/// The window system's connect opens the display several times, and a slow display takes its time over each
/// connection: the connect is given the limit again at each new one, however long it takes in all, and is cut once the
/// display has been silent for the limit.
TEST(DisplayDeadlineTest, AConnectIsCutOnlyOnceTheDisplayHasBeenSilentForTheLimit) {
    constexpr std::chrono::milliseconds kLimit = 1s, kPerConnection = 600ms, kSilence = 30s;
    constexpr int kConnections = 4;
    // Each socket stays open, as the connections do.
    std::vector<int> sockets;
    const auto open = [&] { sockets.push_back(socket(AF_UNIX, SOCK_STREAM, 0)); };
    const Ended slow = UnderTheDeadline(kLimit, [&] {
        for (int connection = 0; connection < kConnections; ++connection) {
            open();
            std::this_thread::sleep_for(kPerConnection);
        }
    });
    EXPECT_EQ(slow.status, EXIT_SUCCESS) << "A display that answers slowly was given up.";
    EXPECT_EQ(slow.said, "");

    const Ended silent = UnderTheDeadline(kLimit, [&] {
        open();
        std::this_thread::sleep_for(kPerConnection);
        open();
        std::this_thread::sleep_for(kSilence);
    });
    EXPECT_EQ(silent.status, EXIT_FAILURE) << "A display that fell silent was waited for.";
    EXPECT_EQ(silent.said, std::string(program_invocation_short_name) + ": the display did not answer\n");
}

}  // namespace

}  // namespace tavrelle
