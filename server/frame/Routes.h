#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/frame/Call.h"

namespace tavrelle::server {

/// What the topics add to the server: their paths, their tables, and their part in a player's life.
struct Routes {
    /// Returns the reply's "data".
    using OpenHandler = std::function<JsonValue(Call&)>;
    using GameHandler = std::function<void(GameCall&)>;

    /// Paths that need no access token.
    std::map<std::string, OpenHandler, std::less<>> open;
    std::map<std::string, GameHandler, std::less<>> game;
    /// CREATE … IF NOT EXISTS statements.
    std::vector<const char*> schema;

    std::vector<GameHandler> onNewPlayer;
    /// Before a player's first call of each day, the very first day included.
    std::vector<GameHandler> onNewDay;
    /// At each role initialisation, after the two above.
    std::vector<GameHandler> onLogin;

    // What one topic tells the others of, with `GameCall::RunAll`.
    std::vector<GameHandler> onAdvertWatched;
    std::vector<GameHandler> onTenPull;
};

}  // namespace tavrelle::server
