#pragma once

#include <string>

#include "game/rules/role/Role.h"
#include "server/frame/Database.h"

namespace tavrelle::server {

/// Who holds which rank of the arena. Each rank belongs to the rival of that number until someone takes it, so only
/// the ranks that have changed hands are stored.
class Ladder {
public:
    static constexpr const char* kSchema =
        "CREATE TABLE IF NOT EXISTS ladder (rank INTEGER PRIMARY KEY, playerId TEXT NOT NULL, rival INTEGER NOT NULL)";

    /// A real player, or else a rival.
    struct Holder {
        std::string playerId;
        int rival = 0;
    };

    explicit Ladder(Database& database) : database(database) {}

    Holder At(int rank) const {
        auto row = database.Query("SELECT playerId, rival FROM ladder WHERE rank = ?", rank);
        return row.executeStep() ? Holder{row.getColumn(0).getString(), row.getColumn(1).getInt()}
                                 : Holder{.rival = rank};
    }

    int RankOf(const std::string& playerId) const {
        const auto rank = database.Find("SELECT rank FROM ladder WHERE playerId = ?", playerId);
        return rank ? std::stoi(*rank) : RoleFights::kUnranked;
    }

    /// The winner, who stood at `from`, and the holder of `to` change places. Whoever lands off the ladder is unranked.
    void Overtake(const Holder& winner, int from, int to) {
        if (from < RoleFights::kUnranked) Put(from, At(to));
        Put(to, winner);
    }

private:
    void Put(int rank, const Holder& holder) {
        database.Execute("INSERT OR REPLACE INTO ladder VALUES (?, ?, ?)", rank, holder.playerId, holder.rival);
    }

    Database& database;
};

}  // namespace tavrelle::server
