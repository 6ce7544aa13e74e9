/*
 * Answers questions about a player's state by joining the role, items and heroes with the game
 * tables. Idle income runs from IdleIncome through SquadIncome to RatioOf, which skips heroes that
 * are not owned. The methods change nothing except CountHeroes, whose counters GetAchiDoneNum
 * reads, so it has to run again after heroes or their stars change.
 */
#include "game/rules/role/RoleState.h"

#include <algorithm>
#include <cmath>

#include "core/data/Saturate.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/SysStar.h"
#include "game/rules/tables/SysTask.h"

namespace tavrelle {

int RoleState::GetItemNum(int sysId) const {
    const auto found = itemDict.find(sysId);
    return found == itemDict.end() ? 0 : found->second->num;
}

bool RoleState::CanUpStar(const Hero& hero) const {
    const SysRole* row = SysRoleController::GetBySysId(hero.sysId);
    const SysStar* next = hero.NextStar();
    if (!row || !next || !IsCost(row->soulId, next->soul) ||
        !IsCost(SysResourceController::GetBreakSysId(), next->breakStone))
        return false;
    const auto price = next->PriceFor(row->quality);
    // The lucky star passes even without a price row; for other heroes a missing price means no
    // upgrade.
    return hero.sysId == main.luckyStar || (price && IsCost(price->sysId, price->num));
}

int RoleState::BonusPercent(int specialHero) const {
    const auto hero = GetHero(specialHero);
    return hero ? Saturate(std::int64_t{std::max(hero->GetEarnStar(), 0)} * SpecialHero::PercentPerStar(specialHero))
                : 0;
}

int RoleState::WithBonus(std::int64_t amount, int specialHero) const {
    // Cutting the amount to an int first keeps the product within 64 bits. The division drops the
    // fraction: 150 with a bonus of 25 per cent gives 187.
    return Saturate(Saturate(amount) * (std::int64_t{100} + BonusPercent(specialHero)) / 100);
}

double RoleState::RatioOf(std::span<const int> heroes) const {
    double sum = 0;
    for (const int id : heroes) {
        if (const auto hero = GetHero(id)) sum += hero->GetRadio();
    }
    return sum;
}

double RoleState::SquadIncome(const SquadKind& kind, std::int64_t minutes) const {
    const double ratio = RatioOf(main.*kind.heroes) + RatioOf({&kind.helper, 1});
    const double income = kind.base * ratio * static_cast<double>(minutes);
    return kind.quality == Quality::kSsr ? std::trunc(income) : income;
}

double RoleState::IdleIncome(const SquadKind& kind, Milliseconds now) const {
    const Milliseconds lastGet = main.*kind.lastGetTime, changed = main.*kind.changeTime;
    // The ceiling counts from the last collection, not from the squad change. With a ceiling of
    // 600 minutes and a change at minute 500, minute 700 pays the banked income plus 100 minutes.
    const Milliseconds end = std::min(now, Later(lastGet, SysGlobalController::main().*kind.ceiling * kMinute));
    const std::int64_t minutes = Between(changed != 0 ? changed : lastGet, end) / kMinute;
    // A change made after the ceiling would give negative minutes; they count as 0, so the banked
    // income stays whole.
    return main.*kind.banked + SquadIncome(kind, std::max<std::int64_t>(minutes, 0));
}

DungeonIncome RoleState::IncomeIn(const SysFuBen& dungeon, std::span<const int> heroes) const {
    DungeonIncome income;
    for (const int id : heroes) {
        const SysRole* row = SysRoleController::GetBySysId(id);
        // A hero without a table row counts towards gold.
        const bool diamonds = row && row->isDiamond(dungeon.index);
        (diamonds ? income.diamonds : income.gold) += RatioOf({&id, 1}) * (diamonds ? dungeon.dia : dungeon.gold);
    }
    return income;
}

int RoleState::GetAchiDoneNum(AchiType type, int max) const {
    switch (type) {
        case AchiType::Heroes: return std::min(GetHeroNum(), max);
        case AchiType::SsrHeroes: return std::min(ssrNum, max);
        case AchiType::GreenHeroes: return std::min(greenNum, max);
        case AchiType::PinkHeroes: return std::min(pinkNum, max);
        case AchiType::GoldTenPulls: return std::min(main.s_gold10, max);
        case AchiType::DiamondTenPulls: return std::min(main.s_diamond10, max);
        case AchiType::JadeTenPulls: return std::min(main.s_stone10, max);
    }
    // Reached by a type that has no enumerator, such as the default 0 of a SysAchi row.
    return 0;
}

bool RoleState::IsDoneTask(int taskId) const {
    const SysTask* task = SysTaskController::GetBySysId(taskId);
    return task && GetDrawNum(task->drawId) >= task->taskNum;
}

void RoleState::CountHeroes() {
    normalNum = ssrNum = greenNum = pinkNum = 0;
    for (const auto& [id, hero] : heroDict) {
        ++(SysRoleController::QualityOf(id) == Quality::kSsr ? ssrNum : normalNum);
        const int stars = hero->GetTotalStar();
        // Green starts at 8 stars in total and pink at 15, and a pink hero is counted as green
        // too.
        greenNum += stars > kStarsPerTier;
        pinkNum += stars > 2 * kStarsPerTier;
    }
}

}  // namespace tavrelle
