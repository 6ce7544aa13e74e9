/*
 * Turns lineups into coloured income texts, splits the roster into free and busy heroes, and keeps
 * the boss teams and two idle reminders in local storage under keys that start with the player's
 * id. Boss teams live in `teams`, which `GetBossTeams` fills; until it has run, `EditorTeam` and
 * `MoveTeam` find no place to change and return without effect. An edit has to pass
 * `RefusalOfTeam` before it reaches `teams`, and `SaveTeams` then writes the whole list back.
 */
#include "game/RoleModel.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "core/application/Slots.h"
#include "core/data/JsonBinding.h"
#include "core/data/ListExtension.h"
#include "core/storage/LocalData.h"
#include "core/text/FormulaExtension.h"
#include "core/text/StringExtension.h"
#include "game/rules/tables/SysFuBen.h"
#include "game/rules/tables/SysRole.h"
#include "platform/engine/run/Action.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

// Saved preferences are found by these texts, so a changed text loses what players have stored.
constexpr std::string_view kNoticeKey = "地煞挂机提醒";
constexpr std::string_view kNoticeKey2 = "天罡挂机提醒";
constexpr std::string_view kTeamsKey = "心魔编队";
// The order is that of the teams in a fresh list, and the counts cap `BossPlaces`. A different
// length makes `GetBossTeams` replace the saved teams.
constexpr std::array kTeamTypes{Quality::kSsr, Quality::kSsr, Quality::kNormal, Quality::kNormal, Quality::kNormal};

std::string Amount(double number) {
    return FormulaExtension::General(number);
}

std::string DungeonIncomeText(const DungeonIncome& income) {
    const std::string gold = Amount(std::max(income.gold, 0.0)) + "金币";
    // Without diamonds the gold is shown even when it is 0; beside diamonds, gold of 0 is left
    // out.
    if (income.diamonds <= 0) return StringExtension::Gold(gold);
    return (income.gold > 0 ? StringExtension::Gold(gold + " ") : "") +
           StringExtension::BlueDia(Amount(income.diamonds) + "钻石");
}

/// How many heroes of a quality can fight the boss: whole teams, as many as there are of that quality.
std::size_t BossPlaces(int owned, int quality) {
    // With a squad size of 5, 12 owned heroes fill 12 / 5 = 2 teams. 23 normal ones would fill 4,
    // but `kTeamTypes` has 3 places for them, so 15 can fight.
    const auto teams = std::min<std::ptrdiff_t>(owned / kSquadSize, std::ranges::count(kTeamTypes, quality));
    return static_cast<std::size_t>(teams * kSquadSize);
}

}  // namespace

std::string RoleModel::CalcFubenReward(int sysId, std::span<const int> heroes) const {
    if (heroes.empty()) return {};
    if (const SysFuBen* dungeon = SysFuBenController::GetBySysId(sysId))
        return DungeonIncomeText(IncomeIn(*dungeon, heroes));
    if (sysId == kSquad2) return StringExtension::BlueDia(SquadIncomeText(kDiamondSquad, heroes) + "钻石");
    // An id that is neither a dungeon nor `kSquad2` is treated as the gold squad.
    return StringExtension::Gold(SquadIncomeText(kGoldSquad, heroes) + "金币");
}

bool RoleModel::GetHandUpNotice() const {
    return LocalData::GetInt(PlayerKey(kNoticeKey)) != 0;
}
bool RoleModel::GetHandUpNotice2() const {
    return LocalData::GetInt(PlayerKey(kNoticeKey2)) != 0;
}
void RoleModel::ChangeHandUpNotice() {
    ToggleNotice(handUpMax, kNoticeKey);
}
void RoleModel::ChangeHandUpNotice2() {
    ToggleNotice(handUpMax2, kNoticeKey2);
}

std::vector<int> RoleModel::GetHeroList(int sysId, std::vector<int>& unSendHeroes,
                                        std::vector<int>& sendedHeroes) const {
    const SysFuBen* dungeon = SysFuBenController::GetBySysId(sysId);
    const bool forSquad = !dungeon && sysId == kSquad, forSquad2 = !dungeon && sysId == kSquad2;
    const auto markBusy = [&](const std::vector<int>& heroes) {
        std::ranges::copy(heroes, std::back_inserter(sendedHeroes));
    };
    // A squad's own members are not marked busy for it, so they can be picked again; a dungeon
    // counts both squads as busy.
    if (dungeon || forSquad2) markBusy(main.squad);
    if (dungeon || forSquad) markBusy(main.squad2);
    for (const auto& [id, expedition] : main.fubens) markBusy(expedition->heroes);

    const auto quality = SysRoleController::QualityOf;
    for (const auto& hero : GetHeroesByArena()) {
        const bool suits = (!forSquad || quality(hero->sysId) == Quality::kNormal) &&
                           (!forSquad2 || quality(hero->sysId) == Quality::kSsr);
        if (suits && !ListExtension::Contains(sendedHeroes, hero->sysId)) unSendHeroes.push_back(hero->sysId);
    }
    if (dungeon) {
        // Heroes for whom `isDiamond` holds move to the front, and both parts keep their order.
        // The quality test comes first, since the row is dereferenced after it.
        std::ranges::stable_partition(unSendHeroes, [&](int id) {
            return quality(id) != 0 && SysRoleController::GetBySysId(id)->isDiamond(dungeon->index);
        });
    }
    std::erase_if(sendedHeroes, [&](int id) {
        return (forSquad && quality(id) == Quality::kSsr) || (forSquad2 && quality(id) == Quality::kNormal);
    });

    std::vector<int> all = unSendHeroes;
    std::ranges::copy(sendedHeroes, std::back_inserter(all));
    return all;
}

const std::vector<BossTeam>& RoleModel::GetBossTeams() {
    if (teams.empty()) teams = JsonBinding::FromText<std::vector<BossTeam>>(LocalData::GetString(PlayerKey(kTeamsKey)));
    if (teams.size() == kTeamTypes.size()) return teams;
    teams.clear();
    for (const int type : kTeamTypes) teams.push_back({type, std::vector<int>(kSquadSize)});
    SaveTeams();
    return teams;
}

bool RoleModel::EditorTeam(int index, const std::vector<int>& heroes) {
    if (index < 0 || index >= std::ssize(teams)) return false;
    const auto place = static_cast<std::size_t>(index);
    std::vector<int> chosen = heroes;
    // Zeros mark empty places; left in, they would count as duplicates and as heroes of other
    // teams.
    std::erase(chosen, 0);
    if (const auto refusal = RefusalOfTeam(place, chosen); !refusal.empty()) {
        UIManager::PopTip(std::string(refusal));
        return false;
    }
    // A lineup of zeros alone clears the team, and is stored with its zeros so that the places
    // remain.
    teams[place].heroes = chosen.empty() ? heroes : chosen;
    SaveTeams();
    return true;
}

void RoleModel::MoveTeam(int index, int dir) {
    const auto isPlace = [this](int place) { return place >= 0 && place < std::ssize(teams); };
    if (!isPlace(index) || !isPlace(index + dir)) return;
    // The whole entry moves, so a team takes its type along to the new place.
    std::iter_swap(teams.begin() + index, teams.begin() + index + dir);
    SaveTeams();
}

void RoleModel::SaveTeams() const {
    LocalData::SetString(PlayerKey(kTeamsKey), JsonBinding::ToText(teams));
}

RoleModel::Heroes RoleModel::GetHeroesByQuality_Boss(int quality, int index) {
    // Loads `teams` first, because `IsInOtherTeam` reads them.
    GetBossTeams();
    Heroes heroes = GetHeroesByArena();
    std::erase_if(heroes, [&](const auto& hero) {
        return SysRoleController::QualityOf(hero->sysId) != quality ||
               IsInOtherTeam(hero->sysId, static_cast<std::size_t>(index));
    });
    return heroes;
}

bool RoleModel::IsCanAttackBoss() const {
    // The lists of heroes that have fought are compared with whole teams: 7 normal heroes give 5
    // places, and 4 give none.
    return main.bad.size() < BossPlaces(normalNum, Quality::kNormal) ||
           main.bat.size() < BossPlaces(ssrNum, Quality::kSsr);
}

// Flips the caller's field through the reference, and stores it before the badge is recounted.
void RoleModel::ToggleNotice(bool& setting, std::string_view key) const {
    setting = !setting;
    LocalData::SetInt(PlayerKey(key), setting);
    Call(Slots::Get().recountSquadBadge);
}

/// The total, and in brackets the part of it that the special hero adds.
std::string RoleModel::SquadIncomeText(const SquadKind& kind, std::span<const int> heroes) const {
    // The helper's ratio is added whether or not it stands in `heroes`. With ratios 1.5 and 0.5
    // and a base of 10, the total is 20 and the bracket shows 5.
    const double helper = RatioOf({&kind.helper, 1}), total = (RatioOf(heroes) + helper) * kind.base;
    if (total <= 0) return "0";
    return helper == 0 ? Amount(total) : fmt::format("{0}(+{1})", Amount(total), Amount(kind.base * helper));
}

/// Empty when the team is in order.
std::string_view RoleModel::RefusalOfTeam(std::size_t index, const std::vector<int>& chosen) const {
    if (std::set(chosen.begin(), chosen.end()).size() != chosen.size()) return "请勿重复上阵";
    // Clearing a team is allowed, so this comes before the size check.
    if (chosen.empty()) return {};
    if (chosen.size() < kSquadSize) return "必须上阵5位英雄";
    if (std::ranges::any_of(chosen, [&](int id) { return SysRoleController::QualityOf(id) != teams[index].type; }))
        return "三十六天罡与七十二地煞不能混合上阵";
    if (std::ranges::any_of(chosen, [&](int id) { return IsInOtherTeam(id, index); })) return "已其其他编队上阵";
    return {};
}

bool RoleModel::IsInOtherTeam(int hero, std::size_t index) const {
    for (std::size_t other = 0; other < teams.size(); ++other) {
        if (other != index && ListExtension::Contains(teams[other].heroes, hero)) return true;
    }
    return false;
}

}  // namespace tavrelle
