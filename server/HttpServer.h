#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/Server.h"

namespace httplib {
class Server;
}

namespace tavrelle::server {

/// Puts a server on a loopback port for as long as the object lives.
class HttpServer {
public:
    using Handler = std::function<Server::Reply(const Server::Request&)>;

    /// Port 0 picks a free one; a port that is taken throws. `handler` may stand between HTTP and the server.
    HttpServer(Server& server, int port, Handler handler = {});
    ~HttpServer();

    int Port() const { return port; }
    std::string Url() const;

private:
    std::unique_ptr<httplib::Server> http;
    int port;
    std::thread listener;
};

}  // namespace tavrelle::server
