#include "support/SlowDisplay.h"

#include <array>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrelle {

namespace {

using namespace std::chrono_literals;

/// The numbers of the virtual displays that the tests may take, and of the displays that the forwarding stands for.
constexpr int kFirstVirtualDisplay = 310;
constexpr int kVirtualDisplaysTried = 10;
constexpr int kFirstForwardedDisplay = 4300;
constexpr int kForwardedDisplaysTried = 100;
/// How often the forwarding looks whether it is to stop.
constexpr auto kLookEvery = 50ms;

/// Starts Xvfb on display `number`; it has written the number once it is ready, and ends at once when the display is
/// taken. 0 when it did not start.
pid_t StartXvfb(int number) {
    std::array<int, 2> ready{};
    if (pipe2(ready.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> arguments{
        "Xvfb", ":" + std::to_string(number), "-displayfd", "3", "-screen", "0", "1280x1280x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    char said = 0;
    const bool started = error == 0 && read(ready[0], &said, 1) == 1;
    close(ready[0]);
    if (started) return pid;
    if (error == 0) waitpid(pid, nullptr, 0);
    return 0;
}

/// Where the X library looks first for display `:N`: a socket of no file.
std::string LocalSocket(int number) {
    return std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(number);
}

/// A listener that stands for display `:N`, the first N from `kFirstForwardedDisplay` that no other display holds.
std::pair<SilentListener, int> ForwardedDisplay() {
    for (int number = kFirstForwardedDisplay;; ++number) {
        try {
            return {SilentListener::Local(LocalSocket(number)), number};
        } catch (const std::runtime_error&) {
            if (number >= kFirstForwardedDisplay + kForwardedDisplaysTried) throw;
        }
    }
}

int ConnectToDisplay(int number) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    std::memcpy(address.sun_path, path.data(), path.size());
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

/// Copies what is there to read from one to the other; false once either has closed.
bool Pass(int from, int to) {
    std::array<char, 1U << 16U> chunk{};
    const auto count = read(from, chunk.data(), chunk.size());
    return count > 0 && write(to, chunk.data(), static_cast<std::size_t>(count)) == count;
}

}  // namespace

SlowDisplay::SlowDisplay(Pace pace) : SlowDisplay(pace, ForwardedDisplay()) {}

SlowDisplay::SlowDisplay(Pace pace, std::pair<SilentListener, int> forwarded)
    : pace(pace), listener(std::move(forwarded.first)), forwardedNumber(forwarded.second) {
    for (number = kFirstVirtualDisplay; number < kFirstVirtualDisplay + kVirtualDisplaysTried && !xvfb; ++number)
        xvfb = StartXvfb(number);
    --number;
    if (!xvfb) throw std::runtime_error("cannot start Xvfb");
    server = std::thread([this] { Serve(); });
}

SlowDisplay::~SlowDisplay() {
    stopping = true;
    server.join();
    for (std::thread& forwarding : forwardings) forwarding.join();
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
}

std::string SlowDisplay::Name() const {
    return ":" + std::to_string(forwardedNumber);
}

void SlowDisplay::Serve() {
    for (int connections = 0; !stopping;) {
        const int client = listener.Accept(kLookEvery);
        if (client < 0) continue;
        const bool answers = ++connections <= pace.answered;
        forwardings.emplace_back([this, client, answers] { Forward(client, answers); });
    }
}

void SlowDisplay::Forward(int client, bool answers) const {
    // Slow to answer, or silent: it waits, and reads nothing meanwhile.
    const auto answering = std::chrono::steady_clock::now() + pace.perConnection;
    while (!stopping && (!answers || std::chrono::steady_clock::now() < answering))
        std::this_thread::sleep_for(kLookEvery);
    const int display = stopping ? -1 : ConnectToDisplay(number);
    for (bool open = display >= 0; open && !stopping;) {
        std::array<pollfd, 2> ends{
            {{.fd = client, .events = POLLIN, .revents = 0}, {.fd = display, .events = POLLIN, .revents = 0}}};
        if (poll(ends.data(), ends.size(), static_cast<int>(kLookEvery.count())) <= 0) continue;
        if (ends[0].revents != 0) open = Pass(client, display);
        if (open && ends[1].revents != 0) open = Pass(display, client);
    }
    if (display >= 0) close(display);
    close(client);
}

}  // namespace tavrelle
