/*
 * Works out a hero's stars and income ratio from the global and star tables, and splits a stage's
 * stars over its enemies, trading surplus stars for rebirths.
 */
#include "game/rules/role/Hero.h"

#include <algorithm>
#include <iterator>

#include "game/rules/tables/SysGlobal.h"

namespace tavrelle {

int Hero::GetTotalStar() const {
    return Saturate(star + std::int64_t{live} * SysGlobalController::main().reLiveAddStarNum);
}

double Hero::GetRadio() const {
    const SysStar* row = SysStarController::GetByStar(GetEarnStar());
    return (row ? row->ratio : 0) + SysGlobalController::main().reliveRadio * live;
}

std::vector<HeroLow> HeroLow::GetNumberSquad(std::span<const int> squad, int star) {
    constexpr int kMostRebirthsUndone = 2;
    const int perRebirth = SysGlobalController::main().reLiveAddStarNum;
    std::vector<HeroLow> enemies;
    for (const int id : squad) {
        // The remainder goes to the first enemies: 12 stars over five give 3, 3, 2, 2, 2.
        HeroLow enemy{id, star / kSquadSize + (std::ssize(enemies) < star % kSquadSize)};
        if (enemy.s > kTopStar && perRebirth > 0) {
            // With 7 stars per rebirth, 40 stars make 5 rebirths and 5 stars; undoing two gives 3
            // and 19, still 40 in total.
            const int undone = std::min((kTopStar - enemy.s % perRebirth) / perRebirth, kMostRebirthsUndone);
            enemy.l = enemy.s / perRebirth - undone;
            enemy.s -= enemy.l * perRebirth;
        }
        enemies.push_back(enemy);
    }
    return enemies;
}

}  // namespace tavrelle
