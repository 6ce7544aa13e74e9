#include "platform/engine/window/DisplayDeadline.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>
#include <unistd.h>

namespace tavrelle {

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
    std::unique_lock lock(mutex);
    if (finished.wait_for(lock, limit, [this] { return done; })) return;
    const std::string said = fmt::format("{}: {}\n", program_invocation_short_name, line);
    [[maybe_unused]] const auto written = write(STDERR_FILENO, said.data(), said.size());
    _exit(EXIT_FAILURE);
}

}  // namespace tavrelle
