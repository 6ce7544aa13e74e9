#pragma once

#include <string_view>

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

/// What a handler works with. All that it does is one transaction, undone by a `Refusal`.
struct Call {
    const Fields& fields;
    Milliseconds now;
    Dice& dice;
    Database& database;
    const Secrets& secrets;
    const Options& options;
};

/// A call of a player who is logged in. What the handler changes in the player is saved and pushed by itself.
struct GameCall : Call {
    Player& player;
    Role& role;
    /// For the records that are not a difference of the player.
    Changes& changes;
    std::string_view token;
};

}  // namespace tavrelle::server
