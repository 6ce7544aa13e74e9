/*
 * Answers game and user centre calls inside one lock and one database transaction each. A request
 * is routed by its path: open routes run directly, while game routes need a token that names the
 * player. Playing a call means running its handler on the loaded player, saving the player and
 * returning what changed as records. Edit takes the same way in by player id, without a token.
 */
#include "server/Server.h"

#include <chrono>
#include <exception>
#include <random>
#include <string_view>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "core/data/AssetFolder.h"
#include "core/data/GameEvent.h"
#include "core/data/StatusCode.h"
#include "game/rules/tables/Tables.h"
#include "server/frame/Calendar.h"
#include "server/frame/Changes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

constexpr std::string_view kBearer = "Bearer ";
constexpr std::string_view kLoginExpired = "授权已过期，请重新登录";
constexpr std::string_view kAdvertReport = "/Ad/verifyClient";

// An empty body counts as {}, while valid JSON that is no object, such as [1], is refused.
Fields ReadFields(const std::string& body) {
    auto json = JsonDataExtension::Parse(body.empty() ? "{}" : body);
    Require(json && json->is_object(), StatusCode::BadRequest, "请求不是有效的JSON");
    return Fields(std::move(*json));
}

/// The handler, after the player's day has turned if it is due.
Routes::GameHandler TurningTheDay(Routes::GameHandler handler) {
    // Despite its name, lastWee6Time holds the next turn. If it is Tuesday 06:00, a call at 05:59
    // leaves it alone and one at 06:00 moves it to Wednesday 06:00. After several days away the
    // hooks run once, not once a day.
    return [handler = std::move(handler)](GameCall& call) {
        if (call.role.lastWee6Time == 0) call.RunAll(call.routes.onNewPlayer);
        if (call.now >= call.role.lastWee6Time) {
            call.role.lastWee6Time = Calendar::NextDay(call.now);
            call.RunAll(call.routes.onNewDay);
        }
        handler(call);
    };
}

}  // namespace

Server::Server(Options given)
    : options(std::move(given)),
      database(options.dataFolder),
      secrets(database, options.passwordRounds),
      dice(options.seed.value_or(std::random_device{}())),
      routes(AllRoutes()) {
    Tables::LoadFrom(AssetFolder());
    Player::CreateTable(database);
    // These run at each start, so every statement must also work on a data folder that already has
    // its tables.
    for (const char* statement : routes.schema) database.Execute(statement);
    routes.open["/role/init"] = [this](Call& call) { return InitRole(call); };
    // An open id alone proves nothing.
    routes.open["/role/initQuick"] = [](Call&) -> JsonValue { throw Refusal(StatusCode::Forbidden, "请使用账号登录"); };
}

// The lock and the transaction are locals of the try block, so on an exception they are gone
// before a catch clause runs: the uncommitted work is rolled back and the lock released.
Server::Reply Server::Handle(const Request& request) try {
    const std::scoped_lock lock(oneAtATime);
    SQLite::Transaction transaction(database.connection);
    const JsonValue reply{{"statusCode", StatusCode::Success}, {"data", Answer(request)}, {"timestamp", Now()}};
    transaction.commit();
    return {.body = JsonDataExtension::Write(reply)};
} catch (const Refusal& refusal) {
    return Refuse(refusal);
} catch (const std::exception& error) {
    fmt::print(stderr, "tavrelle-server: {} failed: {}\n", request.path, error.what());
    return Refuse(Refusal(StatusCode::InternalServerError, "服务器内部错误"));
}

// An unknown path thus goes out as HTTP 200 with NotFound in the envelope, while Unauthorized
// appears in both places. It takes no lock, so HttpServer can call it directly.
Server::Reply Server::Refuse(const Refusal& refusal) const {
    // The client drops the body of a failed exchange, so a message only reaches the player with status 200.
    const StatusCode status = refusal.code == StatusCode::Unauthorized ? refusal.code : StatusCode::Success;
    return {
        static_cast<int>(status),
        JsonDataExtension::Write({{"statusCode", refusal.code}, {"message", refusal.what()}, {"timestamp", Now()}})};
}

std::vector<std::string> Server::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, handler] : routes.open) paths.push_back(path);
    for (const auto& [path, handler] : routes.game) paths.push_back(path);
    return paths;
}

// The lock is not recursive, so `edit` must not call Handle or Edit of this server. Exceptions
// reach the caller here, with nothing committed.
JsonValue Server::Edit(const std::string& playerId, const Routes::GameHandler& edit) {
    const std::scoped_lock lock(oneAtATime);
    SQLite::Transaction transaction(database.connection);
    const Fields none({});
    Call call = MakeCall(none);
    JsonValue records = PlayAs(call, playerId, TurningTheDay(edit));
    transaction.commit();
    return records;
}

Milliseconds Server::Now() const {
    using namespace std::chrono;
    return options.clock ? options.clock()
                         : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

JsonValue Server::Answer(const Request& request) {
    const Fields fields = ReadFields(request.body);
    Call call = MakeCall(fields);
    if (const auto open = routes.open.find(request.path); open != routes.open.end()) return open->second(call);

    const auto game = routes.game.find(request.path);
    // The path is checked before the token, so an unknown path is NotFound even for someone not
    // logged in.
    Require(game != routes.game.end(), StatusCode::NotFound, "接口不存在");
    Require(request.authorization.starts_with(kBearer), StatusCode::Unauthorized, kLoginExpired);
    const auto playerId = secrets.Verify(Secrets::Audience::Game, request.authorization.substr(kBearer.size()));
    // The reply to an advert's report goes to the advert network: the client would never hear of the new day.
    return PlayAs(call, playerId, request.path == kAdvertReport ? game->second : TurningTheDay(game->second));
}

JsonValue Server::InitRole(Call& call) {
    const std::string openId = call.fields.Text("openId");
    Require(secrets.Verify(Secrets::Audience::UserCentre, call.fields.Text("token")) == openId,
            StatusCode::Unauthorized, kLoginExpired);
    const auto playerId = Player::IdOf(database, openId);
    // The first login with an open id creates its player; later ones load it.
    Player player = playerId ? Player::Load(database, *playerId).value() : Player::Create(database, openId);
    const auto logIn = [this](GameCall& game) {
        game.changes.Push(GameEvent::tokenChange, game.token);
        game.RunAll(routes.onLogin);
    };
    // The client is taken to know nothing yet, so the difference covers the whole mirrored player.
    return Play(call, player, {}, TurningTheDay(logIn));
}

JsonValue Server::PlayAs(Call& call, const std::optional<std::string>& playerId, const Routes::GameHandler& handler) {
    auto player = playerId ? Player::Load(database, *playerId) : std::nullopt;
    Require(player.has_value(), StatusCode::Unauthorized, kLoginExpired);
    // The mirror is taken before the handler runs; taken later, it would already contain the
    // changes and hide them from the client.
    return Play(call, *player, player->Mirror(), handler);
}

/// `known` is what the client has of the player already.
JsonValue Server::Play(Call& call, Player& player, const JsonValue& known, const Routes::GameHandler& handler) {
    Changes changes;
    const std::string token = secrets.Issue(Secrets::Audience::Game, player.GetPlayerId());
    GameCall game{call, player, player.main, changes, token, routes};
    handler(game);
    player.Save(database);
    changes.PushDifference(known, player.Mirror());
    return changes.TakeRecords();
}

}  // namespace tavrelle::server
