/*
 * Builds ordered lists of the owned heroes and the coloured bond lines of a hero. `GetHeroes`
 * sorts in passes from the least to the most important key, and the other lists start from it. The
 * lists share their `Hero` objects with `heroDict`, so a change made through one shows in the
 * roster.
 */
#include "game/RoleModel.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/data/ListExtension.h"
#include "core/text/StringExtension.h"
#include "game/rules/tables/SysRole.h"

namespace tavrelle {

namespace {

constexpr int kById = 0, kByStars = 1, kSsrFirst = 2;
constexpr std::string_view kBondPresent = "FE7E4F", kBondAbsent = "5D5555";

/// Sorts stably, so that each call refines the order that the next one breaks its ties with.
template <class Key>
void SortBy(RoleModel::Heroes& heroes, Key key) {
    std::ranges::stable_sort(heroes, {}, [&](const auto& hero) { return key(*hero); });
}

}  // namespace

RoleModel::Heroes RoleModel::GetHeroes(int sortType, bool sortByStar) const {
    Heroes heroes;
    for (const auto& [sysId, hero] : heroDict) heroes.push_back(hero);
    if (sortType == kById) return heroes;
    // Negated for a descending order; widened first, so that the negation cannot overflow.
    SortBy(heroes, [](const Hero& hero) { return -std::int64_t{hero.GetTotalStar()}; });
    if (sortType == kByStars) return heroes;
    // This pass outranks the stars: a hero with a higher `GetRadio` comes first, and stars only
    // break ties.
    if (!sortByStar) SortBy(heroes, [](const Hero& hero) { return -hero.GetRadio(); });
    const std::array groups = sortType == kSsrFirst ? std::array{Quality::kSsr, Quality::kNormal}
                                                    : std::array{Quality::kNormal, Quality::kSsr};
    // The key is the place in `groups`; another quality yields the end, and so sorts last.
    SortBy(heroes,
           [&](const Hero& hero) { return std::ranges::find(groups, SysRoleController::QualityOf(hero.sysId)); });
    return heroes;
}

RoleModel::Heroes RoleModel::GetUpStarHeroes(int sortType) const {
    Heroes heroes = GetHeroes(sortType == kById ? kById : kByStars);
    std::erase_if(heroes, [this](const auto& hero) { return !CanUpStar(*hero); });
    if (sortType == kById || sortType == kByStars) return heroes;
    // `false` sorts first: for `kSsrFirst` normal heroes get `true` and go last, for other types
    // they get `false` and lead.
    SortBy(heroes, [&](const Hero& hero) {
        return (SysRoleController::QualityOf(hero.sysId) == Quality::kNormal) == (sortType == kSsrFirst);
    });
    return heroes;
}

bool RoleModel::HasUpStarHero() const {
    return std::ranges::any_of(heroDict, [this](const auto& entry) { return CanUpStar(*entry.second); });
}

RoleModel::Heroes RoleModel::GetHeroesByArena() const {
    return GetHeroes(kByStars);
}

std::shared_ptr<Hero> RoleModel::GetHeroOrNew(int sysId) const {
    const auto owned = GetHero(sysId);
    // A new hero is not put in `heroDict`, so changes to it do not reach the roster.
    return owned ? owned : std::make_shared<Hero>(Hero{.sysId = sysId, .star = 1});
}

std::string RoleModel::GetHeroJbDesc(int sysId) const {
    std::vector<int> owned;
    for (const auto& [id, hero] : heroDict) owned.push_back(id);
    return GetHeroJbDesc(sysId, owned);
}

std::string RoleModel::GetHeroJbDesc(int sysId, std::span<const int> heroes) {
    const SysRole* hero = SysRoleController::GetBySysId(sysId);
    if (!hero) return {};
    std::vector<std::string> lines;
    for (const int id : hero->jbs) {
        const SysRole* bond = SysRoleController::GetBySysId(id);
        // A bond whose id has no row gets no line.
        if (bond)
            lines.push_back(StringExtension::Color("No:" + bond->rank + " " + bond->name,
                                                   ListExtension::Contains(heroes, id) ? kBondPresent : kBondAbsent));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace tavrelle
