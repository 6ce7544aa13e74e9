/*
 * Runs a daily trial in which a player's heroes build up a score against a boss. A challenge
 * spends an attempt and adds to the score, and a claim pays for it and shuts the trial until the
 * next day. BeginDay first settles a score left unclaimed, then picks the next boss and restores
 * the attempts. The paid note links the claim to BeginDay, so that one score is not paid twice.
 */
#include <cstddef>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/StatusCode.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "server/frame/Calendar.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"
#include "server/world/Combat.h"

namespace tavrelle::server {

namespace {

constexpr int kCriticalFactor = 2;

/// A claim closes the trial for the day; its score stays on show until then.
void RequireOpen(const GameCall& call) {
    // lastTestTime is the time from which the trial is open again, not that of the last attempt,
    // because GetTest sets it to the next day.
    Require(call.now >= call.role.lastTestTime, StatusCode::BadRequest, "今日试炼已结束");
}

void ChallengeTest(GameCall& call) {
    RequireOpen(call);
    Require(call.role.testNum > 0, StatusCode::BadRequest, "挑战次数已用完");
    Require(call.player.GetHeroNum() > 0, StatusCode::HeroNotExist, "至少需要一名英雄才可挑战");
    --call.role.testNum;

    std::vector<TestResult> blows;
    for (const auto& [id, hero] : call.player.heroDict) {
        // Each hero meets an element drawn for it alone, and its stars count double when Duel is
        // above 0: 7 stars score 14 then, and 7 otherwise.
        const int stars = hero->GetTotalStar(), element = Combat::RandomElement(call.dice);
        blows.push_back({id, stars, FightRules::Duel(id, element) > 0 ? kCriticalFactor * stars : stars, element});
        call.role.testScore += blows.back().d;
    }
    call.changes.Push(GameEvent::testChange, JsonBinding::Write(blows));
}

// Pays for the boss that the role still names, so it must run before testBoss is replaced.
// Checking the score and noting the payment are left to the callers.
void Pay(GameCall& call) {
    const SysRole& boss =
        Existing(SysRoleController::GetBySysId(call.role.testBoss), StatusCode::HeroNotExist, "英雄不存在");
    const TrialReward reward = FightRules::TrialRewardOf(call.player);
    call.player.Give(SysResourceController::GetGoldSysId(), reward.gold);
    call.player.Give(boss.soulId, reward.souls);
    if (reward.wholeCard) call.player.GiveHero(boss);
}

struct TrialNotes {
    static constexpr const char* kName = "trial";

    // True from a claim until the next BeginDay. The claim leaves the score in place, so the score
    // alone cannot tell whether it was paid.
    bool paid = false;
    /// The special heroes take turns as the boss.
    int daysPlayed = 0;
};
BOOST_DESCRIBE_STRUCT(TrialNotes, (), (paid, daysPlayed))

void GetTest(GameCall& call) {
    RequireOpen(call);
    Require(call.role.testScore > 0, StatusCode::BadRequest, "暂无奖励可领取");
    Pay(call);
    call.player.Notes<TrialNotes>().paid = true;
    call.role.lastTestTime = Calendar::NextDay(call.now);
}

// Trades a coupon for one more attempt once the last is used up. The score is kept, so the new
// blows add to it.
void ResetTestNum(GameCall& call) {
    RequireOpen(call);
    Require(call.role.testNum == 0, StatusCode::BadRequest, "尚有挑战次数，无需重置");
    Require(call.role.testResetNum > 0, StatusCode::BadRequest, "今日重置挑战次数已用完");
    call.player.SpendCoupon();
    --call.role.testResetNum;
    call.role.testNum = 1;
}

void BeginDay(GameCall& call) {
    auto& notes = call.player.Notes<TrialNotes>();
    // The exchange comes first in the condition, so the flag is cleared whatever the score. This
    // line must stay above the ones that overwrite the boss and the score, as Pay settles the day
    // that has ended.
    if (!std::exchange(notes.paid, false) && call.role.testScore > 0) Pay(call);
    const auto& bosses = SysRoleController::GetListByQuality(Quality::kSpecial);
    // The remainder brings the list round again: with 3 bosses, the counts 0, 1, 2, 3 pick the
    // places 0, 1, 2, 0.
    call.role.testBoss = bosses.at(static_cast<std::size_t>(notes.daysPlayed++) % bosses.size())->sysId;
    call.role.testScore = 0;
    call.role.testNum = 1;
    call.role.testResetNum = SysGlobalController::main().testResetNum;
}

}  // namespace

void AddTrials(Routes& routes) {
    routes.onNewDay.emplace_back(BeginDay);
    routes.game["/Role/challengeTest"] = ChallengeTest;
    routes.game["/Role/getTest"] = GetTest;
    routes.game["/Role/resetTestNum"] = ResetTestNum;
}

}  // namespace tavrelle::server
