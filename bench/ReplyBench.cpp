#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "Session.h"
#include "account/users/UserController.h"
#include "account/users/UserModel.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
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
