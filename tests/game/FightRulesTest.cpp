/*
 * Checks the reward rules of the fights on a bare RoleState, without client or server. The tables
 * are loaded from the asset folder before each test, so the expected amounts depend on the shipped
 * numbers and change with them.
 */
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>

#include "core/data/AssetFolder.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/RoleState.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/Tables.h"

namespace tavrelle {

namespace {

class FightRulesTest : public testing::Test {
protected:
    FightRulesTest() { Tables::LoadFrom(AssetFolder()); }

    void Own(const Hero& hero) { player.heroDict[hero.sysId] = std::make_shared<Hero>(hero); }

    RoleState player;
};

TEST_F(FightRulesTest, EachRankGainedPaysItsBand) {
    // A rewarded rank that is already better than the best, as 3 against 9, pays nothing rather
    // than a negative sum. The last row spans 4294967295 ranks, which overflows 32 bits unless the
    // sum is done in 64.
    const std::tuple<int, int, std::int64_t> cases[]{
        {1001, 1001, 0},   {9, 3, 0},      {1, 2, 15},
        {480, 1001, 1105}, {50, 102, 624}, {-2147483648, 2147483647, 8'589'937'340},
    };
    for (const auto& [best, rewarded, jade] : cases) {
        player.main.jjcRankHigh = best;
        player.main.jjcRankRd = rewarded;
        EXPECT_EQ(FightRules::HighRankJade(player.main), jade) << best;
    }
}

TEST_F(FightRulesTest, SpecialHeroesRaiseTheRewardsAndNothingWraps) {
    player.main.testScore = 250;
    Own({206, 10});
    Own({205, 21, 1});
    EXPECT_EQ(FightRules::DayRankJade(player, 1), 360);
    EXPECT_EQ(FightRules::TrialRewardOf(player).gold, 11'700);
    EXPECT_EQ(FightRules::TrialRewardOf(player).souls, 5);

    player.main.testScore = 2'000'000'000;
    // The score would earn more than an int can hold, so the gold stops at the largest int.
    EXPECT_EQ(FightRules::TrialRewardOf(player).gold, 2'147'483'647);
    EXPECT_TRUE(FightRules::TrialRewardOf(player).wholeCard);
    Own({201, 1});
    EXPECT_FALSE(FightRules::TrialRewardOf(player).wholeCard);
}

TEST_F(FightRulesTest, ATableWithoutASoulRatioGivesOneSoul) {
    SysGlobal changed = SysGlobalController::main();
    changed.testSSRRadio = 0;
    // The list holds pointers, so the row is swapped for a changed copy. It must be swapped back
    // before that local copy goes out of scope, hence an EXPECT, which does not leave the test
    // early.
    const SysGlobal* shipped = std::exchange(SysGlobalController::GetList().at(0), &changed);
    player.main.testScore = 250;
    EXPECT_EQ(FightRules::TrialRewardOf(player).souls, 1);
    SysGlobalController::GetList().at(0) = shipped;
}

}  // namespace

}  // namespace tavrelle
