/*
 * Keeps the arena state that the server pushes: each listener turns its JSON into a member that
 * the views read later. The reward and squad questions are answered by comparing this state with
 * RoleModel, without a request.
 */
#include "battle/arena/ArenaModel.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include <fmt/format.h>

#include "core/data/GameEvent.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Hero.h"

namespace tavrelle {

namespace {

std::string JadeOffer(std::int64_t jade) {
    return "可领取" + StringExtension::BlueSea(fmt::format("{0}玉石", jade));
}

}  // namespace

bool ArenaModel::HasDayReward() const {
    // False with fewer heroes than a full squad, and also while jjcLastTime is not yet past.
    return roleModel->GetHeroNum() >= kSquadSize && roleModel->main.jjcLastTime < TimeExtenstion::Now();
}

std::string ArenaModel::GetDayRankRewardDesc() const {
    return JadeOffer(FightRules::DayRankJade(*roleModel, main.r));
}

std::string ArenaModel::GetHighRankRewardDesc() const {
    // With jjcRankHigh 50 and jjcRankRd 80 there is jade to offer; once both are 50 the text is
    // empty.
    return HasHighReward() ? JadeOffer(FightRules::HighRankJade(roleModel->main)) : "";
}

bool ArenaModel::IsUpdateDefSquad() const {
    // One difference is enough: a hero no longer owned, or an entry with 3 stars whose hero now
    // has 4. An empty squad gives false.
    return std::ranges::any_of(main.h, [this](const HeroLow& entry) {
        const auto hero = roleModel->GetHero(entry.i);
        return !hero || hero->star != entry.s || hero->live != entry.l;
    });
}

void ArenaModel::RegisterListeners() {
    BaseModel::RegisterListeners();
    main = {};
    records.clear();
    Listen(GameEvent::arenaMyInfo, &ArenaModel::OnArenaMyInfo);
    Listen(GameEvent::arenaRecord, &ArenaModel::OnArenaRecord);
    Listen(GameEvent::arenaNewRecord, &ArenaModel::OnArenaNewRecord);
    Listen(GameEvent::arenaRankList, &ArenaModel::OnArenaRankList);
    Listen(GameEvent::arebaFind, &ArenaModel::OnArebaFind);
    Listen(GameEvent::numberResult, &ArenaModel::OnNumberResult);
}

void ArenaModel::OnArenaRecord(const JsonValue& data) {
    records = JsonBinding::Make<std::vector<ArenaRecord>>(data);
    // Records with equal times stay in the order in which they arrived.
    std::ranges::stable_sort(records, std::greater(), &ArenaRecord::time);
}

void ArenaModel::OnArenaNewRecord(const JsonValue& data) {
    fight = JsonBinding::Make<ArenaRecord>(data);
    KeepRecord(records, *fight);
}

void ArenaModel::OnArebaFind(const JsonValue& data) {
    finds = JsonBinding::Make<std::vector<Arenas>>(data);
    // Ranks 40, 3 and 12 become 3, 12 and 40, so a view that shows only the first few shows the
    // best.
    std::ranges::stable_sort(finds, {}, &Arenas::r);
}

}  // namespace tavrelle
