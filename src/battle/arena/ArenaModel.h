#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/models/BaseModel.h"
#include "core/models/GameModel.h"
#include "game/RoleModel.h"
#include "game/rules/fights/Arenas.h"

namespace tavrelle {

/// The client's mirror of the arena, and the fight that is to be played back next.
class ArenaModel final : public BaseModel {
public:
    const std::vector<Arenas>& GetArenas() const { return ranks; }
    const std::vector<Arenas>& GetFinds() const { return finds; }

    bool HasDayReward() const;
    bool HasHighReward() const { return roleModel->main.jjcRankHigh < roleModel->main.jjcRankRd; }
    std::string GetDayRankRewardDesc() const;
    /// Empty when there is none.
    std::string GetHighRankRewardDesc() const;
    /// Whether the server's copy of the defence squad has fallen behind the heroes.
    bool IsUpdateDefSquad() const;

    /// The player's own entry.
    Arenas main;
    std::optional<ArenaRecord> fight;
    /// The opponents on offer, best first.
    std::vector<Arenas> finds;
    /// Newest first.
    std::vector<ArenaRecord> records;
    std::vector<Arenas> ranks;

private:
    void RegisterListeners() override;
    void OnArenaMyInfo(const JsonValue& data) { GameModel::AutoOverried(&main, data); }
    void OnArenaRecord(const JsonValue& data);
    void OnArenaNewRecord(const JsonValue& data);
    void OnArenaRankList(const JsonValue& data) { ranks = JsonBinding::Make<std::vector<Arenas>>(data); }
    void OnArebaFind(const JsonValue& data);
    void OnNumberResult(const JsonValue& data) { fight = ArenaRecord{.result = JsonBinding::Make<ArenaResult>(data)}; }

    RoleModel* roleModel{};

    BOOST_DESCRIBE_CLASS(ArenaModel, (BaseModel), (), (), (roleModel))
};

}  // namespace tavrelle
