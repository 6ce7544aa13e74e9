#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "support/Environment.h"
#include "support/Process.h"
#include "support/SilentListener.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;

/// Long enough for a loaded machine to start the program.
constexpr auto kWithin = 20s;
constexpr int kFirstPort = 23400;
/// As a shell reports a program that the signal ended.
constexpr int kSignalledExit = 128;

/// Ctrl-C, SIGTERM and SIGHUP (the terminal closed) end a game that is playing, in order, however long its server
/// takes: the window system's handlers would only post a request, which a game that waits reads late or never, and the
/// game would say that all was well.
TEST(EndSignalsTest, CtrlCSigtermAndSighupEndAPlayingGameThatWaitsForItsServer) {
    const TempFolder data;
    // Drawing off the screen stands in for the desktop; what the drawing libraries keep to the end is theirs.
    const Environment environment({{"SDL_VIDEODRIVER", "offscreen"}, {"LSAN_OPTIONS", "detect_leaks=0"}});
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const SilentListener server = SilentListener::Tcp(kFirstPort);
        Process game("tavrelle",
                     {"--data-dir", data.Path(), "--server", "http://127.0.0.1:" + std::to_string(server.port)}, true);
        // The login screen's first call: the frames are running.
        ASSERT_TRUE(server.Knocked(kWithin)) << signal;
        game.Signal(signal);
        EXPECT_EQ(game.ReadToEnd(kWithin), "") << signal;
        game.Kill();
        EXPECT_EQ(game.ExitStatus(), kSignalledExit + signal);
    }
}

}  // namespace

}  // namespace tavrelle
