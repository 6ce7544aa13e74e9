#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/data/Milliseconds.h"
#include "game/rules/role/Role.h"
#include "server/frame/Changes.h"
#include "server/frame/Database.h"
#include "server/frame/Dice.h"
#include "server/frame/Fields.h"
#include "server/frame/Options.h"
#include "server/frame/Player.h"
#include "server/frame/Secrets.h"

namespace tavrelle::server {

struct Routes;

/// What a handler works with. All that it does is one transaction, undone by a `Refusal`.
struct Call {
    const Fields& fields;
    Milliseconds now;
    Dice& dice;
    Database& database;
    Secrets& secrets;
    const Options& options;
};

/// A call of a player who is logged in. What the handler changes in the player is saved and pushed by itself.
struct GameCall : Call {
    /// Runs one of the routes' lists of hooks.
    void RunAll(const std::vector<std::function<void(GameCall&)>>& hooks) {
        for (const auto& hook : hooks) hook(*this);
    }

    Player& player;
    Role& role;
    /// For the records that are not a difference of the player.
    Changes& changes;
    std::string_view token;
    const Routes& routes;
};

}  // namespace tavrelle::server
