#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "server/frame/Call.h"
#include "server/frame/Database.h"
#include "server/frame/Dice.h"
#include "server/frame/Fields.h"
#include "server/frame/Options.h"
#include "server/frame/Player.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/frame/Secrets.h"

namespace tavrelle::server {

/// The game server and the user centre in one, apart from HTTP. Requests are answered one at a time.
class Server {
public:
    struct Request {
        std::string path;
        /// The JSON text of the fields; empty for none.
        std::string body;
        /// The value of the "Authorization" header.
        std::string authorization;
    };
    struct Reply {
        int httpStatus = 200;
        std::string body;
        std::string contentType = "application/json;charset=utf-8";
    };

    /// Throws when the data folder or the tables cannot be used.
    explicit Server(Options options);

    /// Never throws: whatever goes wrong is a refusal in the envelope, and changes nothing.
    Reply Handle(const Request& request);
    Reply Refuse(const Refusal& refusal) const;
    std::vector<std::string> Paths() const;

    /// Runs `edit` as though it were a call of that player, and returns the change records.
    JsonValue Edit(const std::string& playerId, const Routes::GameHandler& edit);

private:
    Milliseconds Now() const;
    JsonValue Answer(const Request& request);
    JsonValue InitRole(Call& call);
    JsonValue Play(Call& call, Player& player, const JsonValue& known, const Routes::GameHandler& handler);
    JsonValue PlayAs(Call& call, const std::optional<std::string>& playerId, const Routes::GameHandler& handler);
    Call MakeCall(const Fields& fields) { return {fields, Now(), dice, database, secrets, options}; }

    Options options;
    Database database;
    Secrets secrets;
    Dice dice;
    Routes routes;
    std::mutex oneAtATime;
};

}  // namespace tavrelle::server
