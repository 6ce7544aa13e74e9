/*
 * Checks buying in the shop, the backpack's tiles and bubbles, and the packs whose content the
 * player chooses. The game is started by the fixture, so a test begins on the main screen, gives
 * itself items or alters a table, and then opens the shop or the backpack. Tables are shared
 * beyond a single test, so whoever changes one holds a guard that puts it back.
 */
#include <utility>

#include <gmock/gmock.h>

#include "core/data/Milliseconds.h"
#include "game/rules/tables/SysStore.h"
#include "game/rules/tables/SysTable.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Wait.h"
#include "platform/widgets/text/TextLayout.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Item ids, which are also what a request to open a pack sends as its sysId.
constexpr int kSsrPack = 21, kSpecialPack = 23, kLowPack = 31, kSupremePack = 34;

class ShopTest : public GameTest {
protected:
    ShopTest() { Play(); }
};

/// Changes a table's row for the length of a test.
template <class Row, class Change>
auto Altered(const Row* row, Change change) {
    // The guard keeps its own copy of the row, but only a pointer to where it belongs: the row
    // must stay in place until the guard ends. The caller has to keep the guard in a named
    // variable, or the row is restored at once.
    const Row original = *row;
    change(const_cast<Row&>(*row));
    return ScopeGuard([row, original] { const_cast<Row&>(*row) = original; });
}

TEST_F(ShopTest, GoodsAreSoldAtThePriceShownUntilTheNextDay) {
    Edit([](server::GameCall& call) { call.role.goodsMap["4"]->dis = 8; });
    Tap("Menu/storeBtn");
    EXPECT_TRUE(Sees("list/0/redPoint"));
    // 240 is eight tenths of 300, from the discount of 8 set above.
    EXPECT_EQ(Text("list/3/priceText"), "240钻石");
    EXPECT_EQ(Text("list/3/discountText"), "八折！");
    for (const char* button : {"list/0/buyBtn", "list/3/buyBtn", "list/8/buyBtn"}) {
        Tap(button);
        Wait(0.7F);
    }
    EXPECT_THAT(TakeTips(), ElementsAre("金币+1000", "玉石+30", "[color=#FF0000]玉石不足[/color]"));
    // Only the second purchase cost diamonds, 2700 - 240: the first took none and the third was
    // refused.
    EXPECT_EQ(Held(Res::kDiamond), 2460);
    EXPECT_EQ(Text("list/3/numText"), "2");
    EXPECT_EQ(Page("list/0", "viewCtr"), 0);
    EXPECT_FALSE(Sees("list/9"));

    SetItem(Res::kBreakStone, 100);
    PassTime(kDay);
    // The shop stays open over the change of day, and the wait gives it time to renew its goods.
    Wait(11);
    EXPECT_EQ(Page("list/0", "viewCtr"), 1);
    EXPECT_EQ(Text("list/9/priceText"), "100突破石");
    Tap("list/1/buyBtn");
    Look("shop", 2);
}

TEST_F(ShopTest, ALockedGoodWithoutAPriceIsFree) {
    // Altered before the shop opens, so that the list is built from the row without a price. Page
    // 1 is the one that the first good shows above when it can be bought again.
    const auto restore = Altered(SysStoreController::GetBySysId(10), [](SysStore& row) { row.price.clear(); });
    Tap("Menu/storeBtn");
    EXPECT_EQ(Page("list/9", "viewCtr"), 1);
}

TEST_F(ShopTest, TheBackpackDescribesWhatItHolds) {
    Tap("Menu/backpackBtn");
    Look("backpack-empty");
    EXPECT_TRUE(Sees("listTip"));
    Tap("Backpack/backBtn");
    for (const int item : {4, 5, 7, 11, 12, 13, 21, 22, 23, 31, 32, 33, 34}) SetItem(item, item * 3);
    Tap("Menu/backpackBtn");
    Tap("list/4");
    Look("backpack");
    EXPECT_FALSE(Sees("listTip"));
    // Tiles follow the order of the ids 4, 5, 7, 11, 12, so index 4 is item 12, the card of 30
    // minutes.
    EXPECT_EQ(Text("标签-概率提示/title"), "副本派遣缩短30分钟");
    EXPECT_EQ(Page("list/4", "itemViewCtr"), 3);
    EXPECT_EQ(Page("list/1", "itemViewCtr"), 0);
}

TEST_F(ShopTest, TileNamesStayOnOneLineAndBubblesBreakEvenly) {
    for (const int item : {Res::kCoupon, 12, kSsrPack}) SetItem(item, 5);
    Tap("Menu/backpackBtn");
    for (const auto& [tile, name] :
         {std::pair{"list/0/title", "免广告券"}, {"list/1/title", "30分钟加速卡"}, {"list/2/title", "英雄自选包·天"}}) {
        EXPECT_THAT(Laid(tile).Lines(), ElementsAre(name));
        // A long name is fitted to its tile, with half a unit allowed for rounding, but the next
        // check keeps it from shrinking below the smallest label.
        EXPECT_LE(Laid(tile).Bounds().size.x, driver->Get(tile).Width() + 0.5F) << name;
        EXPECT_GE(Laid(tile).Bounds().size.y, TextLayout::kSmallestLabel) << name;
    }
    Tap("list/1");
    EXPECT_THAT(Laid("标签-概率提示/title").Lines(), ElementsAre("副本派", "遣缩短", "30分钟"));
}

TEST_F(ShopTest, HeroPacksGiveTheSoulsOfTheChosenHero) {
    SetItem(kSsrPack, 8);
    Tap("Menu/backpackBtn");
    Tap("list/0");
    Tap("list/5");
    Tap("openBtn");
    Look("hero-pack", 2.5F);
    // One of the eight packs is gone and each gives 100 souls, so seven are left for 700. Opening
    // them all brings the hero to 800.
    EXPECT_EQ(Text("openAllDesc"), "可获得700个\n林冲灵魂石");
    Tap("openAllBtn");
    EXPECT_EQ(Text("selectCom/starUpPro/title"), "800/10");
    EXPECT_EQ(Text("selectList/0/num"), "x0");
    Wait(1);
    TakeTips();
    TakeRequests();
    Tap("openBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]英雄自选包·天数量不足[/color]"));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    // Times 100 this is 200000000000, more than 32 bits hold, so the amount has to be counted in a
    // wider type.
    SetItem(kSpecialPack, 2'000'000'000);
    Tap("selectList/2");
    EXPECT_EQ(Text("openAllDesc"), "可获得200000000000个\n晁盖灵魂石");
    Tap("OpenHeroGift/backBtn");
    Tap("list/0");
    // The choice of another hero is not remembered once the dialog has been closed.
    EXPECT_EQ(Text("selectCom/name"), "宋江");
}

TEST_F(ShopTest, WheelPacksOfferTheirGradeWithoutThemselves) {
    SetItem(kSupremePack, 2);
    Tap("Menu/backpackBtn");
    Tap("list/0");
    Look("wheel-pack");
    Tap("selectList/3");
    EXPECT_EQ(Text("openOneDesc"), "可获得1个\n英雄自选包·天");
    EXPECT_FALSE(Sees("list/3"));
    Tap("list/2");
    Look("wheel-pack-chosen");
    Tap("openAllBtn");
    // Both packs go in one request. None is left after it, so the text below offers 0.
    EXPECT_THAT(TakeRequests(), ElementsAre(R"(/Role/openTableGift {"sysId":34,"num":2,"tableSysId":4})"));
    EXPECT_EQ(Text("Main/stoneBtn"), "1500");
    EXPECT_EQ(Text("openAllDesc"), "可获得0个\n玉石");
}

TEST_F(ShopTest, APackWithoutChoicesOpensNothing) {
    SetItem(kLowPack, 1);
    // Made before the table is touched, so that the rows come back even if a later step throws.
    const ScopeGuard restore([] { SysTableController::SetJson({}); });
    std::erase_if(SysTableController::GetList(), [](const SysTable* row) { return row->type == 4; });
    SysTableController::AppendArray("[]");
    Tap("Menu/backpackBtn");
    Tap("list/0");
    Look("wheel-pack-empty");
    Tap("openAllBtn");
    EXPECT_THAT(TakeRequests(), IsEmpty());
    // Only rows of type 4 were taken out, so another grade still has its choices.
    Tap("selectList/1");
    EXPECT_EQ(Text("openOneDesc"), "可获得300个\n钻石");
}

}  // namespace

}  // namespace tavrelle
