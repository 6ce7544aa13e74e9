/*
 * Checks hero draws through the public route, reading the drawn items from the event pushed in the
 * reply. Each test first stocks a currency or lets the free draw's wait pass, then compares what
 * came out with the player's state, holdings or status codes. Items are mapped back to heroes, so
 * a duplicate paid in souls still counts as the hero it came from.
 */
#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/Milliseconds.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/SysRole.h"
#include "support/Fixtures.h"
#include "support/ServerTest.h"

namespace tavrelle::server {

namespace {

class DrawRulesTest : public ServerTest {
protected:
    std::vector<LuckyDrawItem> Draw(int pool) {
        return JsonBinding::Make<std::vector<LuckyDrawItem>>(
            Pushed(Post("/Role/luckyDraw", fmt::format(R"({{"sysId":{}}})", pool)), GameEvent::luckyDrawResult));
    }

    /// The hero that was drawn, new or not; null for anything else.
    static const SysRole* HeroOf(const LuckyDrawItem& item) {
        return item.IsHero() ? SysRoleController::GetBySysId(item.sysId)
               : item.toSoul ? SysRoleController::GetBySoulId(item.sysId)
                             : nullptr;
    }
};

TEST_F(DrawRulesTest, TenPullsFollowThePublishedOddsAndAlwaysHoldAHero) {
    SetItem(Res::kDiamond, 1'000'000);
    std::map<int, int> byQuality;
    for (int pull = 0; pull < 150; ++pull) {
        const auto items = Draw(6);
        EXPECT_TRUE(std::ranges::any_of(items, HeroOf));
        // Quality 0 gathers the items that stand for no hero, so the buckets together cover all
        // items of the pull.
        for (const LuckyDrawItem& item : items) ++byQuality[HeroOf(item) ? HeroOf(item)->quality : 0];
    }
    // Four standard deviations around 6 % and 24 % of 1500.
    EXPECT_NEAR(byQuality[Quality::kSsr], 90, 37);
    // The centre is 364, not 360: with 30 % heroes, 0.7^10 or about 2.8 % of pulls would hold
    // none, some 4 in 150, and the guaranteed hero fills those.
    EXPECT_NEAR(byQuality[Quality::kNormal], 364, 66);
    EXPECT_EQ(State().main.s_diamond10, 150);
}

TEST_F(DrawRulesTest, JadeDrawsGiveOnlyHotHeroesAndDuplicatesBecomeSouls) {
    // Pays for exactly ten pulls, so the eleventh at the end is refused with 4000.
    SetItem(Res::kJade, 270 * 10);
    std::vector<int> hot = State().main.hotHero->normals;
    hot.push_back(State().main.hotHero->ssr);
    std::map<int, int> souls;
    for (int pull = 0; pull < 10; ++pull) {
        for (const LuckyDrawItem& item : Draw(8)) {
            // A soul's id lies 1000 above its hero's, so 1005 is checked as hero 5.
            EXPECT_THAT(hot, testing::Contains(item.IsHero() ? item.sysId : item.sysId - 1000));
            if (item.toSoul) EXPECT_EQ(item.num, 20);
            if (!item.IsHero()) souls[item.sysId] += item.num;
        }
    }
    // Held gives the whole balance, so this relies on the account starting without any of these
    // souls.
    for (const auto& [soul, num] : souls) EXPECT_EQ(Held(soul), num);
    EXPECT_EQ(Status("/Role/luckyDraw", R"({"sysId":8})"), 4000);
}

TEST_F(DrawRulesTest, FreeDrawsAndTasksAreRationed) {
    const auto freeDraw = [&] { return Status("/Role/luckyDraw", R"({"sysId":1})"); };
    EXPECT_EQ(Status("/Role/getTask", R"({"sysId":1})"), 5015);
    for (int draw = 0; draw < 5; ++draw) {
        PassTime(5 * kMinute);
        EXPECT_EQ(freeDraw(), 200);
        // The retry comes with no time passed: 5011 while the wait runs, 5010 once the fifth draw
        // has used up the allowance.
        EXPECT_EQ(freeDraw(), draw < 4 ? 5011 : 5010);
    }
    EXPECT_EQ(Status("/Role/getTask", R"({"sysId":1})"), 200);
    EXPECT_EQ(Status("/Role/getTask", R"({"sysId":1})"), 5014);
}

}  // namespace

}  // namespace tavrelle::server
