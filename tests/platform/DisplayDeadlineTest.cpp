#include <chrono>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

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

}  // namespace

}  // namespace tavrelle
