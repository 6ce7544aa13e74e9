#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrelle {

/// A server on loopback that answers the first request with the start of a reply and then stalls, as a gateway in
/// trouble does: it sends nothing more, or with `trickle` one blank at a time, until the client hangs up.
class StallingServer {
public:
    explicit StallingServer(std::string start, bool trickle = false) : start(std::move(start)), trickle(trickle) {
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        bind(socket, generic, length);
        getsockname(socket, generic, &length);
        listen(socket, 1);
        peer = std::thread([this] { Serve(); });
    }

    ~StallingServer() {
        // Wakes an accept that no client came to.
        shutdown(socket, SHUT_RDWR);
        if (peer.joinable()) peer.join();
        close(socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)); }
    /// Waits for the exchange to end, and tells whether the client ended it while the reply was still coming.
    bool ClientHungUp() {
        if (peer.joinable()) peer.join();
        return hungUp;
    }

private:
    /// How long the trickle waits for the client between two blanks.
    static constexpr int kTrickleMilliseconds = 200;
    /// Far longer than any client waits; then the server gives up the stall.
    static constexpr auto kLongestStall = std::chrono::minutes(1);

    void Serve() {
        const int client = accept(socket, nullptr, nullptr);
        if (client < 0) return;
        // The request, which fits one read.
        std::string request(4096, '\0');
        if (recv(client, request.data(), request.size(), 0) > 0) {
            send(client, start.data(), start.size(), MSG_NOSIGNAL);
            hungUp = StallUntilHungUp(client);
        }
        close(client);
    }

    bool StallUntilHungUp(int client) const {
        const auto end = std::chrono::steady_clock::now() + kLongestStall;
        const int interval =
            trickle ? kTrickleMilliseconds : static_cast<int>(kLongestStall / std::chrono::milliseconds(1));
        pollfd waiting{.fd = client, .events = POLLIN};
        for (char unread = 0; std::chrono::steady_clock::now() < end;) {
            const int ready = poll(&waiting, 1, interval);
            if (ready < 0) return false;
            if (ready > 0) return recv(client, &unread, 1, 0) <= 0;
            if (trickle && send(client, " ", 1, MSG_NOSIGNAL) < 0) return true;
        }
        return false;
    }

    std::string start;
    bool trickle;
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::atomic<bool> hungUp = false;
    std::thread peer;
};

}  // namespace tavrelle
