/*
 * Runs an HTTP server on a thread of its own, where one handler records each GET or POST and
 * passes it to the current answer. The test swaps answers and collects requests from its own
 * thread, so one mutex guards both.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

namespace tavrelle {

/// An HTTP server on loopback that answers as a test tells it to, and remembers what it was asked.
class ScriptedServer {
public:
    ScriptedServer() {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            // Held while the answer runs too, so an answer must not call Answer() or
            // TakeRequests(): the mutex is not recursive and would deadlock.
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
            answer(request, response);
        };
        http.Get(".*", handler)
            .Post(".*", handler)
            .set_keep_alive_timeout(1)
            .set_keep_alive_max_count(1000)
            .set_tcp_nodelay(true);
        port = http.bind_to_any_port("127.0.0.1");
        // Listening blocks, hence the thread. The port is bound before, so Url() is right as soon
        // as the constructor returns.
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }

    ~ScriptedServer() {
        // Stopping makes the listener return; joining first would wait for ever.
        http.stop();
        listener.join();
    }

    std::string Url(std::string_view path = "") const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    void Answer(httplib::Server::Handler handler) {
        const std::scoped_lock lock(mutex);
        answer = std::move(handler);
    }

    void Answer(int status, std::string body) {
        Answer([=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.body = body;
        });
    }

    std::vector<httplib::Request> TakeRequests() {
        const std::scoped_lock lock(mutex);
        return std::exchange(requests, {});
    }

private:
    httplib::Server http;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    httplib::Server::Handler answer = [](const httplib::Request&, httplib::Response& response) {
        response.body = R"({"code":200})";
    };
    std::vector<httplib::Request> requests;
};

}  // namespace tavrelle
