/*
 * Finds out whether an X or Wayland display server responds by opening its socket without
 * blocking, sending a short first message and polling for anything in return. The two public
 * methods turn a display name or socket path into addresses, and both end in Connect and Ask,
 * which share one deadline fixed at the start. Absent is the outcome that lets a further address
 * be tried; Answered or Silent settles the matter at once. The reply itself is never read, since
 * its arrival is enough.
 */
#include "platform/engine/window/DisplayProbe.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrelle {

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = DisplayProbe::Outcome;

constexpr int kFirstX11Port = 6000;
constexpr std::string_view kX11Sockets = "/tmp/.X11-unix/X";

/// The first message of an X client: little-endian, protocol 11.0, no authorisation. Any server answers it, if only
/// to refuse.
constexpr std::array<std::uint8_t, 12> kX11Hello{'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

/// A Wayland client's `wl_display.sync` with the new callback 2, in the machine's byte order: the compositor answers
/// with the callback's `done`.
constexpr std::uint32_t kWaylandDisplay = 1;
// A Wayland header word holds the message's size in its upper 16 bits and the request's number in
// the lower: here 12 bytes, which is three words, and request 0.
constexpr std::uint32_t kWaylandSyncHeader = 12U << 16U;
constexpr std::uint32_t kWaylandCallback = 2;
constexpr std::array<std::uint32_t, 3> kWaylandHello{kWaylandDisplay, kWaylandSyncHeader, kWaylandCallback};

// Owns the socket, so that each way out of Connect closes it. Copying is off because two owners
// would close the same number twice; a negative one is held but not closed.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    int fd;
};

// Rounds up, so that 0.4 ms left becomes a wait of 1 ms and not a run of polls that return at
// once. Past the deadline it gives 0, with which poll still looks once but does not wait.
int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

/// Whether the descriptor became ready for `events` before the deadline.
bool WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd ready{.fd = fd, .events = events, .revents = 0};
        const int count = poll(&ready, 1, MillisecondsUntil(deadline));
        if (count >= 0) return count > 0;
        // A signal only restarts the wait, with the time left worked out anew. Other failures of
        // poll count as ready.
        if (errno != EINTR) return true;
    }
}

/// Sends the first message and waits for any answer, or for the server to hang up.
Outcome Ask(int fd, std::span<const std::byte> hello, Clock::time_point deadline) {
    // A stream socket may take only part of the message, so what is left is sent in further
    // rounds, all under the same deadline.
    while (!hello.empty()) {
        if (!WaitFor(fd, POLLOUT, deadline)) return Outcome::Silent;
        const auto sent = send(fd, hello.data(), hello.size(), MSG_NOSIGNAL);
        // An error here, such as a reset, means that the other end has dropped the connection,
        // which counts as an answer. A full buffer or a signal leads back to the wait.
        if (sent < 0 && errno != EAGAIN && errno != EINTR) return Outcome::Answered;
        if (sent > 0) hello = hello.subspan(static_cast<std::size_t>(sent));
    }
    // End of stream makes the socket readable too, and poll reports a hang-up unasked, so a server
    // that closes without a word is not taken for a silent one.
    return WaitFor(fd, POLLIN, deadline) ? Outcome::Answered : Outcome::Silent;
}

/// Connects without blocking past the deadline; a connection still being made then is a silent one.
Outcome Connect(int family, const sockaddr* address, socklen_t length, std::span<const std::byte> hello,
                Clock::time_point deadline) {
    const Descriptor socket(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd < 0) return Outcome::Absent;
    if (connect(socket.fd, address, length) != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) return Outcome::Absent;
        if (!WaitFor(socket.fd, POLLOUT, deadline)) return Outcome::Silent;
        int error = 0;
        socklen_t size = sizeof error;
        // Becoming writable says only that the attempt is over. SO_ERROR tells how it ended: a
        // refused connection leaves its error there and is Absent.
        if (getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return Outcome::Absent;
    }
    return Ask(socket.fd, hello, deadline);
}

/// A path, or with a leading NUL an abstract name.
Outcome ConnectLocal(std::string_view path, std::span<const std::byte> hello, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the field is turned away too, which keeps a zero byte of the cleared
    // address behind the copied text.
    if (path.empty() || path.size() >= sizeof address.sun_path) return Outcome::Absent;
    std::memcpy(address.sun_path, path.data(), path.size());
    // A path counts its closing NUL, an abstract name does not, as each byte given belongs to the
    // name. "/tmp/.X11-unix/X0" has 17 bytes and counts 18; with the leading NUL it has 18 and
    // counts 18.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (path[0] ? 1 : 0));
    return Connect(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, hello, deadline);
}

Outcome ConnectTcp(const std::string& host, int port, std::span<const std::byte> hello, Clock::time_point deadline) {
    const addrinfo hints{.ai_flags = AI_ADDRCONFIG, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return Outcome::Absent;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    // A host may have several addresses, and the server may listen on just one of them, so the
    // search goes on while nothing is there.
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const Outcome outcome = Connect(address->ai_family, address->ai_addr, address->ai_addrlen, hello, deadline);
        if (outcome != Outcome::Absent) return outcome;
    }
    return Outcome::Absent;
}

struct X11Address {
    std::string protocol;
    std::string host;
    int display = 0;
};

/// `[protocol/]host:display[.screen]`; absent for what the probe does not know, which the window system then judges.
std::optional<X11Address> ParseX11(std::string_view name) {
    X11Address parsed;
    const std::size_t colon = name.rfind(':');
    if (name.empty() || name[0] == '/' || colon == std::string_view::npos) return std::nullopt;
    const std::size_t slash = name.substr(0, colon).find('/');
    if (slash != std::string_view::npos) {
        parsed.protocol = name.substr(0, slash);
        name.remove_prefix(slash + 1);
    }
    // The last colon is the one that splits, so "[::1]:0" gives the host "[::1]" and the number
    // "0". It is looked up again because removing the protocol has moved it.
    const std::size_t hostEnd = name.rfind(':');
    std::string_view host = name.substr(0, hostEnd), number = name.substr(hostEnd + 1);
    if (host.ends_with(':')) return std::nullopt;  // DECnet
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    number = number.substr(0, number.find('.'));
    // Four digits at most keep std::stoi within range and the highest port at 6000 + 9999 = 15999,
    // still a valid one.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos || number.size() > 4)
        return std::nullopt;
    parsed.host = host;
    parsed.display = std::stoi(std::string(number));
    return parsed;
}

template <class T, std::size_t N>
std::span<const std::byte> Bytes(const std::array<T, N>& message) {
    return std::as_bytes(std::span(message));
}

}  // namespace

DisplayProbe::Outcome DisplayProbe::X11(const std::string& display, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    const auto address = ParseX11(display);
    if (!address) return Outcome::Answered;
    const auto hello = Bytes(kX11Hello);
    // Each display has its own TCP port: display 10 is at 6010.
    const int port = kFirstX11Port + address->display;
    const bool local = address->host.empty() || address->host == "unix";
    if (!local && address->protocol != "unix") return ConnectTcp(address->host, port, hello, deadline);
    const std::string socket = std::string(kX11Sockets) + std::to_string(address->display);
    // The abstract name comes first, then the file. Its NUL is built by count, since a "\0"
    // literal would convert to an empty string.
    for (const std::string& path : {std::string(1, '\0') + socket, socket}) {
        const Outcome outcome = ConnectLocal(path, hello, deadline);
        if (outcome != Outcome::Absent) return outcome;
    }
    // Only a bare name such as ":0" goes on to TCP on this machine; "unix:0" asked for the local
    // socket and ends here.
    return address->host.empty() && address->protocol.empty() ? ConnectTcp("localhost", port, hello, deadline)
                                                              : Outcome::Absent;
}

DisplayProbe::Outcome DisplayProbe::Wayland(const std::filesystem::path& socket, std::chrono::milliseconds patience) {
    return ConnectLocal(socket.native(), Bytes(kWaylandHello), Clock::now() + patience);
}

}  // namespace tavrelle
