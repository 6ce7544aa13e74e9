#pragma once

#include <string>
#include <vector>

#include "core/net/BaseController.h"
#include "core/net/Result.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// The game server's arena calls. `ArenaModel` has taken in the outcome by the time the `Result` arrives.
class ArenaController : public BaseController {
public:
    static Task<Result> GetArena() { return Post(GameRequest("/arena/getArena")); }
    /// Asks for other opponents.
    static Task<Result> Change() { return Post(GameRequest("/arena/change")); }
    /// Brings the server's copy of the defence squad up to the heroes' present stars.
    static Task<Result> UpdateArena() { return Post(GameRequest("/arena/updateArena")); }
    static Task<Result> GetRecords() { return Post(GameRequest("/arena/getRecords")); }
    static Task<Result> GetList() { return Post(GameRequest("/arena/getList")); }
    static Task<Result> JustArenaSquad(const std::vector<int>& heroes) {
        return Post(GameRequest("/arena/justArenaSquad", {{"heroes", heroes}}));
    }
    static Task<Result> Challenge(const std::string& playerId, int rank, const std::vector<int>& heroes) {
        return Post(GameRequest("/arena/challenge", {{"playerId", playerId}, {"rank", rank}, {"heroes", heroes}}));
    }
    static Task<Result> RankReward() { return Post(GameRequest("/arena/rankReward")); }
    static Task<Result> HistoryReward() { return Post(GameRequest("/arena/historyReward")); }
};

}  // namespace tavrelle
