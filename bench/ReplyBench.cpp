#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "Memory.h"
#include "Session.h"
#include "account/users/UserController.h"
#include "account/users/UserModel.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "core/net/Request.h"
#include "game/RoleController.h"

namespace tavrelle {

namespace {

using Clock = std::chrono::steady_clock;

/// A kept-alive connection to the session's server.
class Connection {
public:
    explicit Connection(const Session& session) : http(session.serverProcess.url) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        http.set_bearer_token_auth(BaseController::GetAccessToken());
    }

    std::string Post(const std::string& path, const JsonValue& fields) {
        const auto reply = http.Post(path, fields.dump(), "application/json");
        if (!reply || !reply->body.starts_with(R"({"statusCode":200)")) throw std::runtime_error(path + " was refused");
        return reply->body;
    }

private:
    httplib::Client http;
};

/// A gateway on loopback that answers every call with one error page.
class Gateway {
public:
    explicit Gateway(std::string page) {
        http.Post(".*", [page = std::move(page)](const httplib::Request&, httplib::Response& response) {
            response.status = kBadGateway;
            response.set_content(page, "text/html");
        });
        port = http.bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();
    }
    ~Gateway() { http.stop(); }
    Gateway(const Gateway&) = delete;
    Gateway& operator=(const Gateway&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    static constexpr int kBadGateway = 502;
    httplib::Server http;
    int port = 0;
    std::jthread listener;
};

/// Goal: a page of 15 MiB of line breaks shows its first line within half a second of a small page, and raises the
/// peak of memory by no more than a few MiB.
void ShowAGatewaysPage(benchmark::State& state) {
    Session session;
    const Gateway gateway("<html><body>Bad gateway\n" + std::string(state.range(0), '\n') + "</body></html>");
    const double peakBefore = Memory::Peak();
    for (auto _ : state) {
        Task<Result> call = BaseController::Post(Request(gateway.Url()));
        while (!call.IsDone()) session->Settle();
        if (call.Take().message != "Bad gateway") throw std::runtime_error("the page was read wrong");
    }
    state.counters["page_MiB"] = static_cast<double>(state.range(0)) / (1 << 20);
    state.counters["peak_rise_MiB"] = Memory::Peak() - peakBefore;
}
BENCHMARK(ShowAGatewaysPage)->Arg(0)->Arg(15 << 20)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Goal: reading and applying the reply costs at most three times as much as parsing it.
void ApplyARoleWith115Heroes(benchmark::State& state) {
    Session session;
    const User& user = *GameModel::Get<UserModel>().current;
    Task<Result> login = UserController::Login(user.account, user.password);
    session->Settle();
    const std::string reply = Connection(session).Post("/role/init", *login.Take().GetData());
    Clock::duration parsing{}, applying{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(JsonValue::parse(reply));
        const auto parsed = Clock::now();
        BaseController::Broadcast(reply);
        parsing += parsed - start;
        applying += Clock::now() - parsed;
    }
    state.counters["bytes"] = static_cast<double>(reply.size());
    state.counters["times_parsing"] = 1. * applying / parsing;
}
BENCHMARK(ApplyARoleWith115Heroes)->Iterations(500)->Unit(benchmark::kMicrosecond);

/// Goal: under 10 ms, stored on disk.
void ServerAnswersADraw(benchmark::State& state) {
    constexpr int kTenPullForDiamonds = 6;
    Session session;
    Connection connection(session);
    for (auto _ : state) connection.Post("/Role/luckyDraw", {{"sysId", kTenPullForDiamonds}});
}
BENCHMARK(ServerAnswersADraw)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tavrelle
