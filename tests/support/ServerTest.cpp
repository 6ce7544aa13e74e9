/*
 * Drives the backend by direct calls to its Handle, without a socket. LogIn stores the token that
 * Post then sends with every request, while the state helpers go round the requests and work on
 * the player through Edit.
 */
#include "support/ServerTest.h"

#include "core/net/Result.h"
#include "server/frame/Call.h"

namespace tavrelle {

JsonValue ServerTest::LogIn(const std::string& account) {
    const JsonValue user =
        Post("/user/regAndLogin", JsonValue{{"account", account}, {"password", "0123456789ABCDEF"}}.dump())["data"];
    JsonValue reply = Post("/role/init", JsonValue{{"token", user["token"]}, {"openId", user["openId"]}}.dump());
    // Replaces the token sent so far, so later posts speak for this account; an earlier login's
    // token is forgotten.
    token = Pushed(reply, GameEvent::tokenChange);
    playerId = Pushed(reply, GameEvent::roleChange)["playerId"];
    return reply;
}

JsonValue ServerTest::Post(const std::string& path, const std::string& body) {
    return JsonValue::parse(backend->Handle({path, body, "Bearer " + token}).body);
}

JsonValue ServerTest::Pushed(const JsonValue& reply, GameEvent event) {
    Result result;
    result.SetJsonData(reply);
    // An event that the reply does not carry gives a default JsonValue instead of a failure.
    return result.GetData(event) ? *result.GetData(event) : JsonValue();
}

void ServerTest::SetItem(int sysId, int num) {
    Edit([=](server::GameCall& call) { TestServer::SetItem(call.player, sysId, num); });
}

void ServerTest::SetHeroes(const std::vector<Hero>& heroes) {
    Edit([&](server::GameCall& call) {
        for (const Hero& hero : heroes) TestServer::SetHero(call.player, hero);
    });
}

RoleState ServerTest::State() {
    RoleState state;
    // Filled through a reference, so this counts on Edit running the function before it returns.
    Edit([&](server::GameCall& call) { state = call.player; });
    return state;
}

}  // namespace tavrelle
