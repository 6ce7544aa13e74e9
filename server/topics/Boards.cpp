/*
 * Builds ranking lists anew for each request: it loads the players, adds generated rivals, sorts
 * the rows and sends the top of the list. Rank boards compare stars or numbers of ten-pulls. Luck
 * boards compare single ten-pulls, the luckiest or the unluckiest, from records that RecordTenPull
 * keeps in the player's notes. Their indexes 0 to 2 are today's boards and 3 to 5 the lasting
 * ones, over the same three pools, so the index modulo 3 gives the pool.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "server/frame/Calendar.h"
#include "server/frame/Call.h"
#include "server/frame/Database.h"
#include "server/frame/Dice.h"
#include "server/frame/Player.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/TenPulls.h"
#include "server/topics/Topics.h"
#include "server/world/Rival.h"

namespace tavrelle::server {

namespace {

constexpr std::size_t kListedRows = 500;
constexpr int kLuckRows = 50;
/// A rival's record is the best, or the worst, of so many ten-pulls.
constexpr int kRivalPullsEver = 6;

constexpr int kStarBoard = 1;
/// The values of the first rival on the four boards: stars, then ten-pulls with gold, diamonds and jade.
constexpr std::array kTopValues{4200, 2600, 900, 320};
/// The luck boards show these pools: first for today, then for all time.
constexpr std::array kPools{DrawPool::kTenGold, DrawPool::kTenDiamond, DrawPool::kTenJade};

// One line of a board of either kind. Rank boards leave the items empty, and a row without a name
// is sent without that key.
struct Row {
    std::string playerId;
    std::optional<std::string> name;
    int value = 0;
    std::vector<LuckyDrawItem> items;
};

enum class Order { HighestFirst, LowestFirst };

// Equal values do not beat each other, so an equal pull leaves the older record in place and Sort
// keeps ties in the order they were added.
bool Beats(Order order, int value, int other) {
    return order == Order::HighestFirst ? value > other : value < other;
}

/// A player's record on one luck board, which stands until `until`, or for good when that is 0.
struct LuckRecord : TenPull {
    bool Stands(Milliseconds now) const { return !items.empty() && (until == 0 || now < until); }

    Milliseconds until = 0;
};
BOOST_DESCRIBE_STRUCT(LuckRecord, (TenPull), (until))

struct BoardNotes {
    static constexpr const char* kName = "boards";

    LuckRecord& On(Order order, std::size_t board) {
        auto& records = order == Order::HighestFirst ? luckiest : unluckiest;
        // New notes have no records, so the first use makes room for all six boards. Later calls
        // find the size unchanged and keep what is there.
        records.resize(2 * kPools.size());
        return records.at(board);
    }

    std::vector<LuckRecord> luckiest, unluckiest;
};
BOOST_DESCRIBE_STRUCT(BoardNotes, (), (luckiest, unluckiest))

bool IsDaily(std::size_t board) {
    return board < kPools.size();
}

std::vector<Player> RealPlayers(Database& database) {
    std::vector<Player> players;
    // The fixed order matters because ties keep the order of loading; without it, equal players
    // could change places between two reads.
    for (auto ids = database.Query("SELECT id FROM players ORDER BY id"); ids.executeStep();)
        players.push_back(Player::Load(database, ids.getColumn(0).getString()).value());
    return players;
}

/// Of equals, the one that was added first stays ahead.
void Sort(std::vector<Row>& rows, Order order) {
    std::ranges::stable_sort(rows, [order](const Row& a, const Row& b) { return Beats(order, a.value, b.value); });
}

// The index counts from 0 and the rank sent from 1. Rank boards and luck boards use different keys
// for the rank, so the caller passes it in.
JsonValue ToJson(const Row& row, const char* rankKey, std::size_t index) {
    JsonValue json{{"i", row.playerId}, {rankKey, index + 1}, {"v", row.value}};
    if (row.name) json["n"] = *row.name;
    for (const LuckyDrawItem& item : row.items)
        json["rs"].push_back({{"t", item.type}, {"i", item.sysId}, {"n", item.num}, {"s", item.toSoul}});
    return json;
}

JsonValue Listed(const std::vector<Row>& rows, const char* rankKey, std::size_t most) {
    // Made an array from the start, so that an empty board is still sent as a list.
    JsonValue list = JsonValue::array();
    for (std::size_t index = 0; index < std::min(rows.size(), most); ++index)
        list.push_back(ToJson(rows[index], rankKey, index));
    return list;
}

int ValueOf(const Player& player, int type) {
    int stars = 0;
    for (const auto& [id, hero] : player.heroDict) stars += hero->GetTotalStar();
    return std::array{stars, player.main.s_gold10, player.main.s_diamond10, player.main.s_stone10}.at(
        static_cast<std::size_t>(type - 1));
}

void RankList(GameCall& call) {
    const int type = call.fields.Int("type", kStarBoard, kTopValues.size());
    std::vector<Row> rows;
    for (const Player& player : RealPlayers(call.database)) {
        if (const int value = ValueOf(player, type); value > 0)
            rows.push_back({player.GetPlayerId(), player.PublicName(), value});
    }
    // Rivals are added after the players, so a player who ties with a rival stands ahead of it.
    for (int number = 1; number <= Rival::kCount; ++number) {
        const Rival rival(number);
        rows.push_back(
            {rival.Id(), rival.Name(),
             rival.Scaled(type == kStarBoard ? kSquadSize : 1, kTopValues.at(static_cast<std::size_t>(type - 1)))});
    }
    Sort(rows, Order::HighestFirst);
    // This cut decides who has a rank at all, and kListedRows only how many rows are sent. With a
    // maxRank of 1000, a player at 700 is told that rank without being in the list.
    rows.resize(std::min(rows.size(), static_cast<std::size_t>(SysGlobalController::main().maxRank)));

    const auto own = std::ranges::find(rows, call.role.playerId, &Row::playerId);
    call.changes.Push(GameEvent::rankChange, Listed(rows, "k", kListedRows));
    // A player below the cut, or one whose value is 0, has no row and is sent an empty value.
    call.changes.Push(GameEvent::myRankChange, own == rows.end()
                                                   ? JsonValue()
                                                   : ToJson(*own, "k", static_cast<std::size_t>(own - rows.begin())));
}

/// The dice are seeded by the board and its day, so a board stays as it is however often it is read.
void AddRivalPulls(std::vector<Row>& rows, const GameCall& call, Order order, std::size_t board) {
    const SysLuckyDraw& pool = Existing(SysLuckyDrawController::GetBySysId(kPools.at(board % kPools.size())),
                                        StatusCode::LuckyDrawNoExist, "卡池不存在");
    const auto day = static_cast<std::uint64_t>(IsDaily(board) ? Calendar::NextDay(call.now) : 0);
    // Each pair of board and order gets its own seed for the day: board 1 with the lowest first
    // adds 2 + 1 = 3. Lasting boards use day 0, so theirs do not change with the date. A different
    // order of draws below would change the rows.
    Dice dice(day + 2 * board + static_cast<std::uint64_t>(order));
    std::vector<int> numbers(Rival::kCount);
    std::iota(numbers.begin(), numbers.end(), 1);

    for (const int number : dice.SomeOf(numbers, kLuckRows)) {
        TenPull record = PretendDraw(call, dice, pool);
        // One pull was drawn above, so five more make six for a lasting board. A daily board skips
        // the loop and keeps its single pull.
        for (int pulls = 1; !IsDaily(board) && pulls < kRivalPullsEver; ++pulls) {
            if (TenPull pull = PretendDraw(call, dice, pool); Beats(order, pull.luck, record.luck))
                record = std::move(pull);
        }
        rows.push_back({Rival(number).Id(), Rival(number).Name(), record.luck, record.items});
    }
}

void LuckList(GameCall& call, Order order, GameEvent event) {
    const auto board = static_cast<std::size_t>(call.fields.Int("type", 1, 2 * kPools.size()) - 1);
    std::vector<Row> rows;
    for (Player& player : RealPlayers(call.database)) {
        // These players are loaded for this read and not saved, so room that On makes in their
        // notes is dropped with them. An expired daily record may still be there, hence the check
        // that it stands.
        const LuckRecord& record = player.Notes<BoardNotes>().On(order, board);
        if (record.Stands(call.now))
            rows.push_back({player.GetPlayerId(), player.PublicName(), record.luck, record.items});
    }
    AddRivalPulls(rows, call, order, board);
    Sort(rows, order);
    call.changes.Push(event, Listed(rows, "r", kListedRows));
}

}  // namespace

void RecordTenPull(GameCall& call, const SysLuckyDraw& pool, const TenPull& pull) {
    // One ten-pull can set up to four records: today's and the lasting one, each as luckiest and
    // unluckiest. Gold touches boards 0 and 3. A pool outside kPools matches no board and leaves
    // no record.
    for (std::size_t board = 0; board < 2 * kPools.size(); ++board) {
        if (kPools.at(board % kPools.size()) != pool.sysId) continue;
        for (const Order order : {Order::HighestFirst, Order::LowestFirst}) {
            LuckRecord& record = call.player.Notes<BoardNotes>().On(order, board);
            // The first pull after a record has expired replaces it whatever its luck, so a day's
            // first pull is both the luckiest and the unluckiest.
            if (!record.Stands(call.now) || Beats(order, pull.luck, record.luck))
                record = {pull, IsDaily(board) ? Calendar::NextDay(call.now) : 0};
        }
    }
}

void AddBoards(Routes& routes) {
    routes.game["/rank/list"] = RankList;
    routes.game["/luck/list"] = [](GameCall& call) { LuckList(call, Order::HighestFirst, GameEvent::luckRankList); };
    routes.game["/unluck/list"] = [](GameCall& call) { LuckList(call, Order::LowestFirst, GameEvent::unluckRankList); };
}

}  // namespace tavrelle::server
