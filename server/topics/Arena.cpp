/*
 * Runs a ladder whose ranks are held by players and by generated rivals, where the defender need
 * not be present: the fight uses the squad stored in its notes. A client is offered opponents and
 * then challenges one by id and rank, and the challenge checks both against the ladder again,
 * since ranks may have moved in between. A win over a better rank takes that rank, and the fight
 * is recorded for the attacker and for a defending player. The nightly raid uses the same steps
 * with a rival as the attacker.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/ListExtension.h"
#include "core/data/Milliseconds.h"
#include "core/data/StatusCode.h"
#include "game/rules/fights/Arenas.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "server/frame/Calendar.h"
#include "server/frame/Call.h"
#include "server/frame/Player.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"
#include "server/world/Combat.h"
#include "server/world/Ladder.h"
#include "server/world/Rival.h"

namespace tavrelle::server {

namespace {

using Resources = SysResourceController;

constexpr int kOpponents = 4;
constexpr int kListedRanks = 100;
/// An opponent's rank is at least this share of the player's, less a few.
constexpr int kReachPercent = 60;
/// The rival who attacks overnight stands at most so many ranks below.
constexpr int kRaiderReach = 5;

struct ArenaNotes {
    static constexpr const char* kName = "arena";

    /// As the heroes were when it was last set or updated.
    std::vector<HeroLow> defence;
    std::vector<ArenaRecord> records;
};
BOOST_DESCRIBE_STRUCT(ArenaNotes, (), (defence, records))

Arenas EntryOf(Player& player, int rank) {
    // The squad shown is the stored defence, not the heroes as they are now, and it is empty for a
    // player who has not set one.
    return {player.GetPlayerId(), player.PublicName(), rank, player.Notes<ArenaNotes>().defence};
}

Arenas OwnEntry(GameCall& call) {
    return EntryOf(call.player, Ladder(call.database).RankOf(call.role.playerId));
}

Arenas EntryAt(GameCall& call, int rank) {
    const Ladder::Holder holder = Ladder(call.database).At(rank);
    // An empty player id means that a rival holds the rank, and its entry is built from its number
    // instead of being loaded.
    if (holder.playerId.empty()) {
        const Rival rival(holder.rival);
        return {rival.Id(), rival.Name(), rank, rival.Squad()};
    }
    Player player = Player::Load(call.database, holder.playerId).value();
    return EntryOf(player, rank);
}

void PushEntries(GameCall& call, GameEvent event, std::span<const int> ranks) {
    std::vector<Arenas> entries;
    for (const int rank : ranks) entries.push_back(EntryAt(call, rank));
    call.changes.Push(event, JsonBinding::Write(entries));
}

void GetArena(GameCall& call) {
    call.changes.Push(GameEvent::arenaMyInfo, JsonBinding::Write(OwnEntry(call)));
}

/// The ranks that a player may challenge, best first. At the very top, they include those just below.
std::vector<int> WithinReach(int own) {
    std::vector<int> ranks;
    // From rank 100 the reach is 56 to 99, as 60 percent less 4 is 56. From rank 1 it is 2 to 5,
    // because the upper limit is at least 6. Together the two limits leave at least four ranks
    // even at the top, which OfferOpponents needs to fill its quarters.
    for (int rank = std::max(own * kReachPercent / 100 - kOpponents, 1); rank < std::max(own, kOpponents + 2); ++rank) {
        if (rank != own) ranks.push_back(rank);
    }
    return ranks;
}

/// One from each quarter of the reach: a bold choice, a safe one, and two between.
void OfferOpponents(GameCall& call) {
    const std::vector<int> reach = WithinReach(OwnEntry(call).r);
    const int count = static_cast<int>(reach.size());
    std::vector<int> offered;
    for (int part = 0; part < kOpponents; ++part) {
        // The quarters do not overlap, so the four offers differ. With 44 ranks they are the
        // indexes 0 to 10, 11 to 21, 22 to 32 and 33 to 43; with 5 ranks they are 0, 1, 2 and 3 to
        // 4.
        const int index = call.dice.Between(part * count / kOpponents, (part + 1) * count / kOpponents - 1);
        offered.push_back(reach.at(static_cast<std::size_t>(index)));
    }
    PushEntries(call, GameEvent::arebaFind, offered);
}

void GetList(GameCall& call) {
    std::array<int, kListedRanks> ranks{};
    std::iota(ranks.begin(), ranks.end(), 1);
    PushEntries(call, GameEvent::arenaRankList, ranks);
}

void GetRecords(GameCall& call) {
    call.changes.Push(GameEvent::arenaRecord, JsonBinding::Write(call.player.Notes<ArenaNotes>().records));
}

void SetDefence(GameCall& call) {
    call.player.Notes<ArenaNotes>().defence = Combat::SquadOf(call);
}

void UpdateDefence(GameCall& call) {
    // Keeps the line-up and its order, and replaces only the stored state of the heroes.
    for (HeroLow& hero : call.player.Notes<ArenaNotes>().defence) hero = HeroLow::Of(call.player.OwnedHero(hero.i));
    GetArena(call);
}

// A smaller number is the better rank. A win from 8 over 3 takes the rank, while a win from 2 over
// 4 changes nothing on the ladder.
bool TakesRank(const ArenaResult& fight) {
    return fight.res == 1 && fight.r2 < fight.r1;
}

// The attacker comes in two forms: `who` is its identity on the ladder, either a player's id or a
// rival's number, and `attacker` is the entry with the rank and squad that fight.
ArenaResult Attack(GameCall& call, const Ladder::Holder& who, const Arenas& attacker, const Arenas& defender) {
    ArenaResult fight = Combat::Fight(call.dice, attacker, defender);
    if (TakesRank(fight)) Ladder(call.database).Overtake(who, fight.r1, fight.r2);
    return fight;
}

void RecordDefence(Player& defender, const ArenaResult& fight, Milliseconds now) {
    // Tells the fight from the defender's side, so the attacker's win is the defender's defeat. If
    // 8 beats 3, the defender's record goes from 3 to 8 and the attacker's from 8 to 3.
    KeepRecord(defender.Notes<ArenaNotes>().records, {now, fight.i1, fight.p1, ArenaRecord::kDefence,
                                                      fight.res == 1 ? ArenaRecord::kOverrun : ArenaRecord::kBeatenOff,
                                                      fight.r2, TakesRank(fight) ? fight.r1 : fight.r2, fight});
}

void RecordAttack(GameCall& call, const ArenaResult& fight) {
    const ArenaRecord record{
        call.now, fight.i2, fight.p2, ArenaRecord::kAttack, fight.res, fight.r1, TakesRank(fight) ? fight.r2 : fight.r1,
        fight};
    KeepRecord(call.player.Notes<ArenaNotes>().records, record);
    call.changes.Push(GameEvent::arenaNewRecord, JsonBinding::Write(record));
    call.role.jjcRankHigh = std::min(call.role.jjcRankHigh, record.rank2);
}

Arenas ChosenOpponent(GameCall& call, const Arenas& own) {
    const std::string playerId = call.fields.Text("playerId");
    // The reach leaves out the player's own rank as well, but checking here first gives this case
    // its own status.
    Require(playerId != own.i, StatusCode::ArenaNotFightSelf, "不能挑战自己");
    const int rank = call.fields.Int("rank");
    Require(ListExtension::Contains(WithinReach(own.r), rank), StatusCode::ArenaNoFound, "对手不在可挑战的名次内");
    Arenas opponent = EntryAt(call, rank);
    Require(opponent.i == playerId, StatusCode::ArenaRankChange, "对手的名次已变化，请换一批");
    return opponent;
}

void Challenge(GameCall& call) {
    Require(call.role.jjcNum > 0, StatusCode::ArenaNoTimes, "竞技场挑战次数已用完");
    --call.role.jjcNum;
    Arenas own = OwnEntry(call);
    // Nobody stands on the ladder undefended.
    if (own.h.empty()) SetDefence(call);
    // The player attacks with the squad named in this call. Only the local entry changes, so the
    // stored defence stays as it is.
    own.h = Combat::SquadOf(call);

    const ArenaResult fight = Attack(call, {own.i}, own, ChosenOpponent(call, own));
    RecordAttack(call, fight);
    // Only a defender that loads as a player gets a record, which leaves out the rivals. It is a
    // second Player object loaded here, so it must be saved here too.
    if (auto defender = Player::Load(call.database, fight.i2)) {
        RecordDefence(*defender, fight, call.now);
        defender->Save(call.database);
    }

    const SysGlobal& global = SysGlobalController::main();
    call.player.Give(Resources::GetDiaSysId(), fight.res == 1 ? global.jjcWinDiaNum : global.jjcNoWinDiaNum);
    if (fight.res == 1) call.player.Give(Resources::GetStoneSysId(), global.jjcOkReward);
}

void RankReward(GameCall& call) {
    Require(call.player.GetHeroNum() >= kSquadSize, StatusCode::ArenaSquadMustFive, "需要拥有5个英雄才能进入竞技场");
    Require(call.role.jjcLastTime < call.now, StatusCode::ArenaGeted, "今日竞技场名次奖励已领取");
    // The field holds the start of the next day, not the time of this claim, and the check above
    // refuses claims until then.
    call.role.jjcLastTime = Calendar::NextDay(call.now);
    call.player.Give(Resources::GetStoneSysId(), FightRules::DayRankJade(call.player, OwnEntry(call).r));
}

void HistoryReward(GameCall& call) {
    Require(call.role.jjcRankHigh < call.role.jjcRankRd, StatusCode::ArenaNoHistoryReward,
            "暂无最高名次奖励，请提升名次");
    // Worked out while the two ranks still differ; moving the paid rank first would close the gap.
    // With 50 paid and 40 reached, one claim passes, and the next has to wait for rank 39 or
    // better.
    call.player.Give(Resources::GetStoneSysId(), FightRules::HighRankJade(call.role));
    call.role.jjcRankRd = call.role.jjcRankHigh;
}

/// Each night, a rival from just below tries the player's defence.
void Raid(GameCall& call) {
    const Arenas own = OwnEntry(call);
    if (own.r >= Rival::kCount) return;
    const int rank = std::min(own.r + call.dice.Between(1, kRaiderReach), Rival::kCount);
    const Ladder::Holder raider = Ladder(call.database).At(rank);
    // If a player holds the drawn rank, the night passes without a raid. The raider always stands
    // below, so when it wins it also takes the player's rank.
    if (raider.playerId.empty()) RecordDefence(call.player, Attack(call, raider, EntryAt(call, rank), own), call.now);
}

void BeginDay(GameCall& call) {
    call.role.jjcNum = SysGlobalController::main().jjcNum;
    // The arena's badge is recounted on this field.
    call.changes.Resend("jjcLastTime");
    Raid(call);
}

}  // namespace

void AddArena(Routes& routes) {
    routes.schema.push_back(Ladder::kSchema);
    routes.onNewDay.emplace_back(BeginDay);
    routes.game["/arena/getArena"] = GetArena;
    routes.game["/arena/change"] = OfferOpponents;
    routes.game["/arena/updateArena"] = UpdateDefence;
    routes.game["/arena/getRecords"] = GetRecords;
    routes.game["/arena/getList"] = GetList;
    routes.game["/arena/justArenaSquad"] = SetDefence;
    routes.game["/arena/challenge"] = Challenge;
    routes.game["/arena/rankReward"] = RankReward;
    routes.game["/arena/historyReward"] = HistoryReward;
}

}  // namespace tavrelle::server
