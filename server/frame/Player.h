#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/RoleState.h"
#include "game/rules/tables/PairList.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "server/frame/Database.h"

namespace tavrelle::server {

/// A player as the server keeps one: what the client mirrors, and each topic's own notes.
class Player : public RoleState {
public:
    /// What a hero turns into for a player who has it already.
    static constexpr int kSoulsPerDuplicate = 20;

    static void CreateTable(Database& database);
    static Player Create(Database& database, const std::string& openId);
    static std::optional<Player> Load(Database& database, const std::string& playerId);
    static std::optional<std::string> IdOf(Database& database, const std::string& openId);
    void Save(Database& database);

    /// As other players see it; absent until the player has chosen one.
    std::optional<std::string> PublicName() const {
        return main.playerName.empty() ? std::nullopt : std::optional(main.playerName);
    }

    /// Amounts stop at the largest that the client can read.
    void Give(int sysId, std::int64_t num);
    void Give(const PairList& rewards, std::int64_t times = 1);
    /// Refuses when the player holds too little.
    void Spend(int sysId, std::int64_t num);
    /// The hero, or its souls when it is owned already.
    LuckyDrawItem GiveHero(const SysRole& hero);
    /// Pays for an advert bonus.
    void SpendCoupon() { Spend(SysResourceController::GetAdFreeSysId(), 1); }

    /// These refuse a hero that is not owned, or is named twice. Zeros are left out.
    Hero& OwnedHero(int sysId) const;
    std::vector<int> OwnedHeroes(std::vector<int> ids) const;
    bool IsInDungeon(int hero) const;

    /// A described record of a topic that the client never sees, saved with the player under `Record::kName`.
    template <class Record>
    Record& Notes() {
        OpenNotes& open = openNotes[Record::kName];
        if (!open.record) {
            const auto record = std::make_shared<Record>(JsonBinding::Make<Record>(notes[Record::kName]));
            open = {record, [record] { return JsonBinding::Write(*record); }};
        }
        return *static_cast<Record*>(open.record.get());
    }

    /// {"role", "items", "heroes"}, each as the client is sent it.
    JsonValue Mirror() const;

private:
    struct OpenNotes {
        std::shared_ptr<void> record;
        std::function<JsonValue()> write;
    };

    JsonValue notes = JsonValue::object();
    std::map<std::string, OpenNotes> openNotes;
};

}  // namespace tavrelle::server
