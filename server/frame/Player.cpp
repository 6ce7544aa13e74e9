/*
 * Keeps each player as one row of the `players` table, with role, items, heroes and notes together
 * as JSON text in `state`. `Create` or `Load` yields the object, and `Give`, `Spend` and
 * `GiveHero` alter only what it holds in memory. Nothing goes back to the row until `Save` writes
 * the whole state, so a `Refusal` thrown before that leaves the row as it was.
 */
#include "server/frame/Player.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/data/Item.h"
#include "core/data/ListExtension.h"
#include "core/data/Saturate.h"
#include "core/data/StatusCode.h"
#include "server/frame/Refusal.h"

namespace tavrelle::server {

namespace {

constexpr std::int64_t kIdBeforeFirst = 100'000;

template <class Record>
JsonValue ToList(const std::map<int, std::shared_ptr<Record>>& records) {
    JsonValue list = JsonValue::array();
    // The map yields its records by rising id, the order that `Changes::PushListDifference` needs
    // to walk two mirrors side by side.
    for (const auto& [sysId, record] : records) list.push_back(JsonBinding::Write(record));
    return list;
}

template <class Record>
void FromList(const JsonValue& list, std::map<int, std::shared_ptr<Record>>& records) {
    for (const auto& record : JsonBinding::Make<std::vector<std::shared_ptr<Record>>>(list))
        records[record->sysId] = record;
}

}  // namespace

void Player::CreateTable(Database& database) {
    database.Execute(
        "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, openId TEXT UNIQUE NOT NULL, state TEXT NOT "
        "NULL)");
}

Player Player::Create(Database& database, const std::string& openId) {
    // On an empty table `max(id)` is NULL, so the first player gets 100000 + 1 = 100001, and later
    // ones the highest id plus one. The aggregate gives one row even then, so there is something
    // to insert. A second row for the same `openId` breaks the UNIQUE rule and throws.
    database.Execute("INSERT INTO players SELECT coalesce(max(id), ?) + 1, ?, '{}' FROM players", kIdBeforeFirst,
                     openId);
    Player player;
    player.main.playerId = IdOf(database, openId).value();
    return player;
}

std::optional<Player> Player::Load(Database& database, const std::string& playerId) {
    const auto text = database.Find("SELECT state FROM players WHERE id = ?", playerId);
    if (!text) return std::nullopt;
    JsonValue state = JsonValue::parse(*text);
    Player player;
    JsonBinding::Read(state["role"], player.main);
    FromList(state["items"], player.itemDict);
    FromList(state["heroes"], player.heroDict);
    player.notes = std::move(state["notes"]);
    player.CountHeroes();
    return player;
}

std::optional<std::string> Player::IdOf(Database& database, const std::string& openId) {
    return database.Find("SELECT id FROM players WHERE openId = ?", openId);
}

void Player::Save(Database& database) {
    // Only notes opened through `Notes` can differ from what `Load` read; the others are saved
    // again as they came.
    for (const auto& [name, open] : openNotes) notes[name] = open.write();
    JsonValue state = Mirror();
    // Added here and not in `Mirror`, whose result is also what the client is sent.
    state["notes"] = notes;
    database.Execute("UPDATE players SET state = ? WHERE id = ?", JsonDataExtension::Write(state), main.playerId);
}

void Player::Give(int sysId, std::int64_t num) {
    if (num > 0)
        itemDict[sysId] =
            std::make_shared<Item>(Item{sysId, Saturate(std::int64_t{GetItemNum(sysId)} + Saturate(num))});
}

void Player::Give(const PairList& rewards, std::int64_t times) {
    // Bounding `times` first keeps the product within 64 bits.
    for (const Item& reward : ItemsOf(rewards)) Give(reward.sysId, std::int64_t{reward.num} * Saturate(times));
}

void Player::Spend(int sysId, std::int64_t num) {
    if (num <= 0) return;
    Require(GetItemNum(sysId) >= num, StatusCode::NoResource, SysResourceController::NameOf(sysId) + "不足");
    // The check above bounds `num` by the amount held, so the cast loses nothing. An item spent to
    // zero keeps its entry, since `Changes::PushListDifference` reports changed records but no
    // removals.
    itemDict.at(sysId)->num -= static_cast<int>(num);
}

LuckyDrawItem Player::GiveHero(const SysRole& hero) {
    // A duplicate leaves the hero as it is: the player gets 20 of the item `soulId`, and the
    // returned record names that item instead of the hero.
    if (GetHero(hero.sysId)) {
        Give(hero.soulId, kSoulsPerDuplicate);
        return {.sysId = hero.soulId, .num = kSoulsPerDuplicate, .toSoul = true};
    }
    heroDict[hero.sysId] = std::make_shared<Hero>(Hero{.sysId = hero.sysId, .star = 1});
    CountHeroes();
    return {.type = 1, .sysId = hero.sysId, .num = 1};
}

Hero& Player::OwnedHero(int sysId) const {
    return Existing(GetHero(sysId), StatusCode::HeroNotExist, "尚未获得该英雄");
}

std::vector<int> Player::OwnedHeroes(std::vector<int> ids) const {
    // Zeros go first, or two empty places would count as a repeat: {5, 0, 7, 0} becomes {5, 7}.
    // {5, 5} is refused, because the set holds one id and the list two.
    std::erase(ids, 0);
    for (const int id : ids) OwnedHero(id);
    Require(std::set(ids.begin(), ids.end()).size() == ids.size(), StatusCode::HeroRepeat, "英雄不能重复上阵");
    return ids;
}

bool Player::IsInDungeon(int hero) const {
    return std::ranges::any_of(main.fubens, [hero](const auto& expedition) {
        return ListExtension::Contains(expedition.second->heroes, hero);
    });
}

JsonValue Player::Mirror() const {
    return {{"role", JsonBinding::Write(main)}, {"items", ToList(itemDict)}, {"heroes", ToList(heroDict)}};
}

}  // namespace tavrelle::server
