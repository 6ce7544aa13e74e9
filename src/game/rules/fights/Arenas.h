#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Milliseconds.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Role.h"

namespace tavrelle {

// The records of the arena. Their fields are named as the server's JSON names them.

/// What a player is called on screen: the name, or the id for one who has none.
inline std::string NameOrId(const std::optional<std::string>& name, const std::string& playerId) {
    return name.value_or("PID" + playerId);
}

/// A player's entry on the ladder.
struct Arenas {
    /// Id, name, rank and defence squad.
    std::string i;
    std::optional<std::string> n;
    int r = RoleFights::kUnranked;
    std::vector<HeroLow> h;
};
BOOST_DESCRIBE_STRUCT(Arenas, (), (i, n, r, h))

/// Five bouts between two squads, in the arena or on a stage. Side 1 is the attacker.
struct ArenaResult {
    /// 1 when side 1 won.
    int res = 0;
    /// The ids, names, ranks and squads of the two sides.
    std::string i1, i2;
    std::optional<std::string> p1, p2;
    int r1 = 0, r2 = 0;
    std::vector<HeroLow> h1, h2;
    /// Their scores, bout by bout.
    std::vector<int> aHp1, aHp2;
};
BOOST_DESCRIBE_STRUCT(ArenaResult, (), (res, i1, i2, p1, p2, r1, r2, h1, h2, aHp1, aHp2))

/// A fight as one of its two players remembers it.
struct ArenaRecord {
    static constexpr int kAttack = 1, kDefence = 2;
    /// Values of `res`: the attacker lost; the player attacked and won; the player was attacked and lost.
    static constexpr int kBeatenOff = 0, kWon = 1, kOverrun = 2;
    static constexpr std::size_t kMostKept = 10;

    Milliseconds time = 0;
    /// The other player.
    std::string playerId;
    std::optional<std::string> playerName;
    int type = 0;
    int res = 0;
    /// The player's rank before and after.
    int rank1 = 0, rank2 = 0;
    std::optional<ArenaResult> result;
};
BOOST_DESCRIBE_STRUCT(ArenaRecord, (), (time, playerId, playerName, type, res, rank1, rank2, result))

/// Puts the record first, and forgets the oldest when there are too many.
inline void KeepRecord(std::vector<ArenaRecord>& records, ArenaRecord record) {
    records.insert(records.begin(), std::move(record));
    if (records.size() > ArenaRecord::kMostKept) records.pop_back();
}

}  // namespace tavrelle
