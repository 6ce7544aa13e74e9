#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "core/data/DictionaryExtension.h"
#include "core/data/Item.h"
#include "core/data/ListExtension.h"
#include "core/data/Milliseconds.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/Role.h"
#include "game/rules/role/SquadKind.h"
#include "game/rules/tables/SysAchi.h"
#include "game/rules/tables/SysFuBen.h"
#include "game/rules/tables/SysNotice.h"

namespace tavrelle {

/// What one expedition pays.
struct DungeonIncome {
    double gold = 0;
    double diamonds = 0;
};

/// A player's role, resources and heroes, with the rules that client and server must agree on.
class RoleState {
public:
    const std::string& GetPlayerId() const { return main.playerId; }
    int GetItemNum(int sysId) const;
    bool IsCost(int sysId, int cost) const { return GetItemNum(sysId) >= cost; }
    /// Null when the player does not own the hero.
    std::shared_ptr<Hero> GetHero(int sysId) const { return DictionaryExtension::GetValue(heroDict, sysId); }
    int GetHeroNum() const { return static_cast<int>(heroDict.size()); }
    /// Null for a pool that has not been drawn from.
    std::shared_ptr<LuckyDraw> GetLuckyDraw(int sysId) const {
        return DictionaryExtension::GetValue(main.luckys, std::to_string(sysId));
    }

    /// Whether souls, break stones and currency suffice for the next star. The lucky star pays no currency.
    bool CanUpStar(const Hero& hero) const;
    /// The per cent that a special hero adds to its reward; 0 when it is not owned.
    int BonusPercent(int specialHero) const;
    /// `amount` with that bonus, cut to a whole number and to the largest amount that there is.
    int WithBonus(std::int64_t amount, int specialHero) const;

    /// The sum of the income ratios of those of these heroes that are owned.
    double RatioOf(std::span<const int> heroes) const;
    /// What the squad earns in so many minutes; diamonds come whole.
    double SquadIncome(const SquadKind& kind, std::int64_t minutes) const;
    /// What the squad has earned since its last collection.
    double IdleIncome(const SquadKind& kind, Milliseconds now) const;
    DungeonIncome IncomeIn(const SysFuBen& dungeon, std::span<const int> heroes) const;

    /// The progress of an achievement, up to `max`.
    int GetAchiDoneNum(AchiType type, int max) const;
    bool IsGetAchi(int sysId) const { return ListExtension::Contains(main.achis, sysId); }
    int GetDrawNum(int drawId) const { return GetLuckyDraw(drawId) ? GetLuckyDraw(drawId)->num : 0; }
    bool IsGetTask(int taskId) const { return ListExtension::Contains(main.tasks, taskId); }
    bool IsDoneTask(int taskId) const;
    /// True while the notice's reward has *not* been claimed.
    bool IsGetNoticeReward(int sysId) const { return !ListExtension::Contains(main.notices, sysId); }
    bool OffersReward(const SysNotice& notice) const {
        return !notice.rewards.empty() && IsGetNoticeReward(notice.sysId);
    }

    /// Counts the four hero counters anew.
    void CountHeroes();

    Role main;
    std::map<int, std::shared_ptr<Item>> itemDict;
    std::map<int, std::shared_ptr<Hero>> heroDict;
    /// Heroes that are not 天罡, that are, and that have reached the second and the third tier of stars.
    int normalNum = 0, ssrNum = 0, greenNum = 0, pinkNum = 0;
};

}  // namespace tavrelle
