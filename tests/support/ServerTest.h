#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/RoleState.h"
#include "server/frame/Routes.h"
#include "support/Fixtures.h"

namespace tavrelle {

/// Tests of the server's rules, as one player who has just logged in.
class ServerTest : public testing::Test {
protected:
    ServerTest() { LogIn("player-one"); }

    /// Registers the account when it is new, and initialises its role. Later calls are that player's.
    JsonValue LogIn(const std::string& account);
    /// The reply's envelope. `body` is JSON text.
    JsonValue Post(const std::string& path, const std::string& body = "");
    /// The reply's status code.
    int Status(const std::string& path, const std::string& body = "") { return Post(path, body)["statusCode"]; }
    /// The data of the reply's first record of that number; null when there is none.
    static JsonValue Pushed(const JsonValue& reply, GameEvent event);

    void Edit(const server::Routes::GameHandler& edit) { backend->Edit(playerId, edit); }
    void SetItem(int sysId, int num);
    void SetHeroes(const std::vector<Hero>& heroes);
    /// The player as the server has it now.
    RoleState State();
    int Held(int sysId) { return State().GetItemNum(sysId); }
    void PassTime(Milliseconds time) { backend.now += time; }

    TestServer backend;
    std::string token;
    std::string playerId;
};

}  // namespace tavrelle
