/*
 * Runs the open exchanges on one libcurl multi handle, a step at a time. Send registers a
 * Transfer, starts it and suspends its caller; Pump moves the bytes on, takes out what has ended
 * and resumes the callers. WaitForReplies only moves bytes, so a Pump must follow it before anyone
 * gets a reply. The transfers, the choice of clock and the reachability settings are shared
 * through the run's state.
 */
#include "platform/engine/web/Web.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/web/Transfer.h"

namespace tavrelle {

namespace {

/// The open transfers. Made at the first request, which keeps libcurl's set-up out of the game's start.
struct Transfers {
    // libcurl wants each easy handle taken off the multi handle before either is cleaned up. The
    // map is cleared by hand because members are destroyed only after this body, when the multi
    // handle is already gone.
    ~Transfers() {
        for (const auto& [handle, transfer] : open) curl_multi_remove_handle(multi, handle);
        open.clear();
        curl_multi_cleanup(multi);
    }

    int Perform() const {
        int running = 0;
        curl_multi_perform(multi, &running);
        return running;
    }

    CURLM* multi = curl_multi_init();
    std::map<CURL*, std::unique_ptr<Transfer>> open;
    /// When each exchange runs out of time on the game's clock, for those whose limit is measured there.
    std::map<CURL*, double> deadlines;
};

struct State {
    std::unique_ptr<Transfers> transfers;
    bool limitsOnGameClock = false;
    bool serverOnLoopback = false;
    std::optional<Web::Reachability> simulated;
};
RunLocal<State> state;

// A line break would start a new header line, and a zero byte would cut the line short where it is
// passed on as a C string. The length 3 keeps that zero byte in the set.
bool HasUnsafeHeader(const WebRequest& request) {
    constexpr std::string_view kBreaks{"\r\n\0", 3};
    return std::ranges::any_of(request.headers, [&](const auto& header) {
        return (header.first + header.second).find_first_of(kBreaks) != std::string::npos;
    });
}

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    // When the system cannot list its interfaces, the machine counts as connected.
    if (getifaddrs(&interfaces) != 0) return true;
    const ScopeGuard release([interfaces] { freeifaddrs(interfaces); });
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING)) return true;
    }
    return false;
}

}  // namespace

Task<WebResponse> Web::Send(WebRequest request) {
    if (HasUnsafeHeader(request)) co_return WebResponse{.error = "Invalid header"};
    if (!state->transfers) state->transfers = std::make_unique<Transfers>();
    // On the game's clock a limit of 30 stays in limit for the deadline below while libcurl gets
    // 0, no limit; otherwise libcurl gets the 30 and no deadline is set. This must come before the
    // request is moved.
    const int limit = std::exchange(request.timeoutSeconds, state->limitsOnGameClock ? 0 : request.timeoutSeconds);
    auto transfer = std::make_unique<Transfer>(std::move(request));
    auto reply = transfer->completion.GetTask();
    CURL* handle = transfer->Handle();
    state->transfers->open.emplace(handle, std::move(transfer));
    if (state->limitsOnGameClock && limit > 0) state->transfers->deadlines[handle] = Time::UnscaledNow() + limit;
    curl_multi_add_handle(state->transfers->multi, handle);
    state->transfers->Perform();
    co_return co_await std::move(reply);
}

std::string Web::Escape(std::string_view text) {
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, which a view
    // without a closing zero does not allow.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

// CarrierData is only ever a simulated answer; the machine itself yields LocalNetwork or None.
Web::Reachability Web::GetReachability() {
    if (state->simulated) return *state->simulated;
    return state->serverOnLoopback || HasNetworkInterface() ? Reachability::LocalNetwork : Reachability::None;
}

void Web::SetServerAddress(const std::string& url) {
    const auto scheme = url.find("://");
    const std::string_view host = std::string_view(url).substr(scheme == url.npos ? 0 : scheme + 3);
    state->serverOnLoopback = host.starts_with("127.") || host.starts_with("localhost") || host.starts_with("[::1]");
}

void Web::SimulateReachability(std::optional<Reachability> reachability) {
    state->simulated = reachability;
}

void Web::Pump() {
    if (!IsBusy()) return;
    Transfers& transfers = *state->transfers;
    transfers.Perform();
    // Gathered first: whoever is resumed may send again, and that reply belongs to a later frame.
    std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> ended;
    int queued = 0;
    // The handle must still be in open. Its Transfer moves to ended and so outlives the removal
    // from the multi handle, and TakeResponse can still query it.
    const auto end = [&](CURL* handle, CURLcode outcome) {
        ended.emplace_back(std::move(transfers.open.extract(handle).mapped()), outcome);
        transfers.deadlines.erase(handle);
        curl_multi_remove_handle(transfers.multi, handle);
    };
    // Removing the handle invalidates the message, so end takes its fields by value.
    while (const CURLMsg* message = curl_multi_info_read(transfers.multi, &queued))
        end(message->easy_handle, message->data.result);
    // Walks a copy, since end erases from the original. A reply that came whole in the same frame
    // as its deadline has already lost its entry, so it counts as a reply and is not ended twice.
    for (const auto& [handle, deadline] : std::map(transfers.deadlines)) {
        if (deadline <= Time::UnscaledNow()) end(handle, CURLE_OPERATION_TIMEDOUT);
    }
    for (const auto& [transfer, outcome] : ended) transfer->completion.Finish(transfer->TakeResponse(outcome));
}

void Web::WaitForReplies() {
    constexpr int kPollMilliseconds = 100;
    constexpr auto kPatience = std::chrono::minutes(1);
    const auto givenUp = std::chrono::steady_clock::now() + kPatience;
    // Ended exchanges stay in open until Pump, so IsBusy alone would never let this loop finish;
    // the count of running ones does. Patience is measured in real time.
    while (IsBusy() && state->transfers->Perform() > 0 &&
           (!state->limitsOnGameClock || std::chrono::steady_clock::now() < givenUp))
        curl_multi_poll(state->transfers->multi, nullptr, 0, kPollMilliseconds, nullptr);
}

void Web::SetLimitsOnGameClock(bool onGameClock) {
    state->limitsOnGameClock = onGameClock;
}

bool Web::IsBusy() {
    return state->transfers && !state->transfers->open.empty();
}

}  // namespace tavrelle
