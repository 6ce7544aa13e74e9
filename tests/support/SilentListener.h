#pragma once

#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrelle {

/// A server that takes connections and never says a word: a stalled forwarding, a frozen display or game server.
/// The system accepts for it; it never reads.
class SilentListener {
public:
    /// On a free TCP port of the loopback, from `firstPort` up.
    static SilentListener Tcp(int firstPort) {
        for (int port = firstPort;; ++port) {
            SilentListener listener(AF_INET);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (listener.Bind(&address, sizeof address)) {
                listener.port = port;
                return listener;
            }
            if (port > firstPort + kPortsTried) throw std::runtime_error("no free port");
        }
    }

    /// On a socket file, or with a leading NUL an abstract name.
    static SilentListener Local(const std::string& path) {
        SilentListener listener(AF_UNIX);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.data(), path.size());
        if (!listener.Bind(&address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size())))
            throw std::runtime_error("cannot listen on " + path);
        return listener;
    }

    SilentListener(SilentListener&& other) noexcept : port(other.port), fd(other.fd) { other.fd = -1; }
    ~SilentListener() {
        if (fd >= 0) close(fd);
    }

    /// Whether someone has come to the door by then.
    bool Knocked(std::chrono::milliseconds limit) const {
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, static_cast<int>(limit.count())) > 0;
    }

    int port = 0;

private:
    static constexpr int kPortsTried = 200;

    explicit SilentListener(int family) : fd(socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}

    bool Bind(const void* address, socklen_t length) const {
        return bind(fd, static_cast<const sockaddr*>(address), length) == 0 && listen(fd, kBacklog) == 0;
    }

    static constexpr int kBacklog = 16;
    int fd;
};

}  // namespace tavrelle
