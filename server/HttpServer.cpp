/*
 * Puts HTTP in front of a Server: GET and POST requests on any path become a Server::Request, go
 * through the handler, and the reply is copied back. The constructor binds the port, starts the
 * listening thread and returns once it is running; the destructor stops the library before it
 * joins that thread.
 */
#include "server/HttpServer.h"

#include <csignal>
#include <cstddef>
#include <ctime>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>

#include "core/data/JsonValue.h"
#include "core/data/StatusCode.h"
#include "server/frame/Refusal.h"

namespace tavrelle::server {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kLargestBody = 64 << 10;
constexpr std::size_t kRequestsPerConnection = 1'000'000;
/// Stopping waits for idle connections, so they are not kept long.
constexpr std::time_t kIdleSeconds = 2;

// Gives the handler one form for both methods: a GET with "?id=7" arrives as the body {"id":"7"}.
// Values stay strings, and of a repeated name the last one counts.
Server::Request Translate(const httplib::Request& request) {
    std::string body = request.body;
    if (request.method == "GET") {
        JsonValue query = JsonValue::object();
        for (const auto& [name, value] : request.params) query[name] = value;
        body = JsonDataExtension::Write(query);
    }
    return {request.path, std::move(body), request.get_header_value("Authorization")};
}

void Send(const Server::Reply& reply, httplib::Response& response) {
    response.status = reply.httpStatus;
    response.set_content(reply.body, reply.contentType);
}

/// The library's own options include SO_REUSEPORT, with which a second server would share a port that is taken.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

// Both lambdas may hold `server` by reference, so it must outlive this object. The library calls
// the handler from several threads; Server::Handle takes a lock, but a handler passed in has to
// cope with that itself.
HttpServer::HttpServer(Server& server, int wantedPort, Handler handler) : http(std::make_unique<httplib::Server>()) {
    if (!handler) handler = [&server](const Server::Request& request) { return server.Handle(request); };
    const auto answer = [handler](const httplib::Request& request, httplib::Response& response) {
        Send(handler(Translate(request)), response);
    };
    http->Get(".*", answer).Post(".*", answer);
    // Bodies above 65,536 bytes are turned down by the library before the handler sees them. This
    // gives them the usual envelope; other error replies, such as a 401 from the server, pass
    // unchanged.
    http->set_error_handler([&server](const httplib::Request&, httplib::Response& response) {
        if (response.status == static_cast<int>(StatusCode::PayloadTooLarge))
            Send(server.Refuse(Refusal(StatusCode::PayloadTooLarge, "请求内容过大")), response);
    });
    http->set_socket_options(ReuseAddressOnly).set_tcp_nodelay(true).set_payload_max_length(kLargestBody);
    http->set_keep_alive_max_count(kRequestsPerConnection).set_keep_alive_timeout(kIdleSeconds);

    port = wantedPort == 0 ? http->bind_to_any_port(kHost) : http->bind_to_port(kHost, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}: is it taken?", wantedPort));
    listener = std::thread([this] { http->listen_after_bind(); });
    // Until then, stopping would do nothing.
    while (!http->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    // The thread leaves its listening call only after this, so joining first would wait forever.
    http->stop();
    listener.join();
}

std::string HttpServer::Url() const {
    return fmt::format("http://{}:{}", kHost, port);
}

}  // namespace tavrelle::server
