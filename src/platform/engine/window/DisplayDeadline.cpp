#include "platform/engine/window/DisplayDeadline.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

namespace tavrelle {

namespace {

constexpr std::string_view kSocket = "socket:[";

/// The sockets that the process holds, by their numbers: one that was not there before is a new connection.
std::set<std::string> Sockets() {
    std::set<std::string> sockets;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", unreadable)) {
        // A descriptor closed meanwhile reads as nothing.
        const std::string target = std::filesystem::read_symlink(entry.path(), unreadable).string();
        if (target.starts_with(kSocket)) sockets.insert(target.substr(kSocket.size()));
    }
    return sockets;
}

/// Whether `now` holds a socket that `before` did not; `before` takes them all.
bool AddsOne(std::set<std::string>& before, const std::set<std::string>& now) {
    const auto count = before.size();
    before.insert(now.begin(), now.end());
    return before.size() != count;
}

}  // namespace

DisplayDeadline::DisplayDeadline(std::chrono::milliseconds limit, std::string line)
    : watcher([this, limit, line = std::move(line)] { Watch(limit, line); }) {}

DisplayDeadline::~DisplayDeadline() {
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watcher.join();
}

void DisplayDeadline::Watch(std::chrono::milliseconds limit, const std::string& line) {
    using Clock = std::chrono::steady_clock;
    std::set<std::string> seen = Sockets();
    auto answered = Clock::now();
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, kLookEvery, [this] { return done; })) {
        if (AddsOne(seen, Sockets())) {
            answered = Clock::now();
        } else if (Clock::now() - answered >= limit) {
            const std::string said = fmt::format("{}: {}\n", program_invocation_short_name, line);
            [[maybe_unused]] const auto written = write(STDERR_FILENO, said.data(), said.size());
            _exit(EXIT_FAILURE);
        }
    }
}

}  // namespace tavrelle
