#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/run/Task.h"
#include "platform/engine/web/WebRequest.h"

namespace tavrelle {

/// HTTP and HTTPS without ever blocking a frame. Connections are kept and used again.
class Web {
public:
    enum class Reachability { None, CarrierData, LocalNetwork };

    static constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
    static constexpr std::size_t kMaxReplyBytes = 16 << 20;
    /// Of a failed exchange's body only its start is kept, whatever its size: all that is read of it stands there.
    static constexpr std::size_t kFailedBodyBytes = 64 << 10;
    /// How long a failed exchange's body may take after its status. A gateway that stalls or trickles its page would
    /// otherwise keep the player waiting for the time-out, and the status, which decides what the player is asked to
    /// do next, would be lost to it.
    static constexpr int kFailedBodySeconds = 2;

    static Task<WebResponse> Send(WebRequest request);
    /// Percent-encodes every byte outside the unreserved characters of RFC 3986.
    static std::string Escape(std::string_view text);

    static Reachability GetReachability();
    /// A machine with nothing but loopback is online when this address is on loopback.
    static void SetServerAddress(const std::string& url);
    /// Overrides what the machine says, or stops doing so.
    static void SimulateReachability(std::optional<Reachability> reachability);

    /// Moves the open exchanges on and resumes those that have ended.
    static void Pump();
    /// Blocks until every open exchange has ended: for a stepped clock, which must not outrun the server. With the
    /// time limits on the game's clock it gives up after a minute, and leaves an exchange that stalls to its limit.
    static void WaitForReplies();
    /// Measures the time limits of the exchanges sent from now on by the game's clock, in place of real time, for
    /// this run: under a stepped clock that stands still while an exchange is open, a loaded machine that answers
    /// late is not taken for a server that does not answer.
    static void SetLimitsOnGameClock(bool onGameClock);
    static bool IsBusy();
};

}  // namespace tavrelle
