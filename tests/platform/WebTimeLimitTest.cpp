#include <chrono>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/engine/run/Task.h"
#include "platform/engine/web/Web.h"
#include "platform/engine/web/WebRequest.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace tavrelle {

namespace {

using namespace std::chrono_literals;

/// The server outlives the engine, whose open connections would keep it from stopping.
struct WithServer {
    ScriptedServer remote;
};

/// Under a stepped clock the exchanges' time limits run on the game's clock: a machine too loaded to answer within
/// the limit in real time is waited for while the clock stands still, and a server that does not answer in the
/// game's time is given up as ever.
class WebTimeLimitTest : protected WithServer, public EngineTest {
protected:
    static constexpr int kLimitSeconds = 1;

    WebTimeLimitTest() {
        Web::SetLimitsOnGameClock(true);
        // As a loaded machine answers: later than the limit, in real time.
        remote.Answer([](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(kLimitSeconds * 1s + 500ms);
            response.body = "late";
        });
    }

    Task<WebResponse> Send() { return Web::Send({.url = remote.Url(), .timeoutSeconds = kLimitSeconds}); }
};

TEST_F(WebTimeLimitTest, AReplyLateInRealTimeIsTakenWhileTheClockStandsStill) {
    const WebResponse response = Await(Send());
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "late");
}

TEST_F(WebTimeLimitTest, AnExchangeIsGivenUpOnceItsLimitHasPassedOnTheGameClock) {
    Task<WebResponse> reply = Send();
    // Frames that do not wait for the reply, as with a clock that runs on.
    engine->Update(kLimitSeconds * 0.9F);
    EXPECT_FALSE(reply.IsDone());
    engine->Update(kLimitSeconds * 0.2F);
    ASSERT_TRUE(reply.IsDone()) << "The limit has passed on the game's clock.";
    EXPECT_EQ(reply.Take().error, "Request timeout");
}

}  // namespace

}  // namespace tavrelle
