/*
 * Checks the hero roster and the weekly lucky star: sorting, finding heroes ready to rise, and the
 * costs of stars, breakthroughs and rebirths. Tests set up heroes and items on the server's side,
 * act through taps, and read texts and controller pages back from the cards. Amounts are often set
 * one short of a price and then to the price itself, so both sides of each limit are seen. Lists
 * get special care, because their cards are used again for other heroes when scrolled.
 */
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/Milliseconds.h"
#include "driver/Driver.h"
#include "game/rules/role/Hero.h"
#include "home/cards/SendHeroItem.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/window/Input.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HeroTest : public GameTest {
protected:
    HeroTest() { Play(); }

    /// Opens the roster with just this hero and plenty of its souls.
    void OpenWith(const Hero& hero) {
        // Heroes and souls are set before the roster is opened. With 200 souls, it is another
        // resource that runs short unless a test lowers them.
        SetHeroes({hero});
        SetItem(Res::SoulOf(hero.sysId), 200);
        Tap("Menu/heroBtn");
    }

    // Sets the heroes offered as lucky star. An empty list stands for a week in which none has
    // been dealt.
    void Deal(const std::vector<int>& choices) {
        Edit([&](server::GameCall& call) {
            call.role.luckyStars = choices;
            call.changes.Resend("nextFreshStar");
        });
    }

    bool Flashes(int index) const {
        // A card that is not there gives a null pointer, which the cast passes on, so a hero
        // without a card simply does not flash.
        const auto* card = dynamic_cast<Component*>(driver->Find(fmt::format("Hero/list/{}", index)));
        return card && card->GetTransition("force")->IsPlaying();
    }
};

TEST_F(HeroTest, TheRosterSortsFourWaysAndRemembersTheLast) {
    Tap("Menu/heroBtn");
    Look("roster-empty");
    Tap("findBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("无可升星英雄"));
    Tap("Hero/backBtn");

    // Each entry is number, stars and rebirths. Hero 103 has 24 stars and one rebirth, hero 41 has
    // 28 stars and none; 103, 孙二娘, must come second by stars, so rebirths weigh more.
    SetHeroes({{1, 2}, {6, 14}, {13, 28, 5}, {37, 17}, {41, 28}, {205, 10}, {202, 3}, {103, 24, 1}});
    SetItem(Res::SoulOf(1), 46);
    Tap("Menu/heroBtn");
    Look("roster", 2);
    const std::pair<const char*, const char*> orders[]{
        {"按序号排序", "林冲"}, {"按星级排序", "孙二娘"}, {"按天罡排序", "林冲"}, {"按地煞排序", "郝思文"}};
    for (const auto& [title, second] : orders) {
        EXPECT_EQ(Text("sortBtn"), title);
        EXPECT_EQ(Text("list/1/name"), second);
        // The fourth tap returns to the first order. The one after the loop then picks the order
        // by stars, which must still be set when the roster is opened again.
        Tap("sortBtn");
    }
    Tap("sortBtn");
    Tap("Hero/backBtn");
    Tap("Menu/heroBtn");
    EXPECT_EQ(Text("sortBtn"), "按星级排序");
    EXPECT_EQ(Page("list/0", "viewCtr"), 3);
    EXPECT_EQ(Text("list/5/up"), "试炼奖励+20%");
}

TEST_F(HeroTest, FindVisitsTheReadyHeroesInTurn) {
    std::vector<Hero> heroes;
    // All thirty have one star, and hero n stands at index n - 1.
    for (int id = 1; id <= 30; ++id) heroes.push_back({id, 1});
    SetHeroes(heroes);
    // The second star costs 10 soul stones and 40 diamonds.
    SetItem(Res::kDiamond, 40);
    // The diamonds are exactly enough and the souls one short, so the souls alone keep hero 2 from
    // being ready.
    SetItem(Res::SoulOf(2), 9);
    EXPECT_FALSE(Sees("Menu/heroBtn/redPoint"));
    Tap("Menu/heroBtn");
    EXPECT_EQ(Page("list/1", "proCtr"), 0);
    EXPECT_FALSE(Sees("findBtn/redPoint"));
    Tap("findBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("无可升星英雄"));
    Tap("Hero/backBtn");

    // Both heroes count as ready although 40 diamonds pay for only one of them: each is judged by
    // itself.
    for (const int ready : {2, 29}) SetItem(Res::SoulOf(ready), 10);
    EXPECT_TRUE(Sees("Menu/heroBtn/redPoint"));
    Tap("Menu/heroBtn");
    EXPECT_EQ(Page("list/1", "proCtr"), 1);
    EXPECT_TRUE(Sees("findBtn/redPoint"));
    // Heroes 2 and 29 stand at 1 and 28, and the third search goes round to the first again.
    for (const int index : {1, 28, 1}) {
        Tap("findBtn");
        Wait(0.7F);
        EXPECT_TRUE(Flashes(index)) << index;
        EXPECT_FALSE(Flashes(index + 1));
        // Lets the flash end, so that the next round does not see an old one.
        Wait(1);
    }

    Tap("list/1/starUpBtn");
    // Scrolls the list while the confirmation is open. Cards are reused for other heroes, so the
    // question must close.
    driver->Send(WheelEvent{Stage::Root().ToPixels({900, 1800}), -9});
    EXPECT_FALSE(Sees(ComName::SingleConfirm)) << "It would raise whoever comes to use that card.";
}

TEST_F(HeroTest, AHeroRisesThroughAStarAndABreakthrough) {
    // The seventh star completes a tier, after which a breakthrough is needed instead of an
    // ordinary star.
    OpenWith({37, 6});
    Tap("starUpBtn");
    EXPECT_EQ(Text("按钮_提示按钮框"), "需要消耗\n1200金币\n确定升星?");
    ConfirmBubble();
    Look("roster-raised", 0.15F);
    EXPECT_THAT(TakeSounds(), ElementsAre("升星"));
    // 12000 gold less the 1200 for the star.
    EXPECT_EQ(Text("Main/goldBtn"), "10800");

    Tap("list/0/breakBtn");
    ConfirmBubble();
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]突破石不足[/color]"));
    SetItem(Res::kBreakStone, 12);
    EXPECT_EQ(Page("list/0", "proCtr"), 1);
    Tap("list/0/breakBtn");
    ConfirmBubble();
    // The number is the stones left: 12 less the 10 that were spent.
    EXPECT_EQ(Text("Hero/breakBtn"), "2");
    EXPECT_EQ(Text("handUp"), "挂机奖励倍率:15.5");
    // The eighth star is the first of the second tier, so the first star shows the new tier and
    // the second is unlit.
    EXPECT_EQ(Page("n6", "lvCtr"), 1);
    EXPECT_EQ(Page("n7", "starCtr"), 0);
}

TEST_F(HeroTest, ShortagesAreExplainedWithoutARequest) {
    OpenWith({6, 1});
    // One diamond short of the price, which comes out only after the confirmation.
    SetItem(Res::kDiamond, 39);
    Tap("starUpBtn");
    ConfirmBubble();
    // The diamonds are still short too, but now the souls are reported, and without a
    // confirmation: they are checked first.
    SetItem(Res::SoulOf(6), 9);
    Tap("starUpBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]钻石不足[/color]", "[color=#FF0000]灵魂石不足[/color]"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(HeroTest, ARebirthCostsOneStoneMoreEachTime) {
    SetHeroes({{14, 1}});
    SetItem(Res::kReliveStone, 1);
    // The hero has been reborn once, so the next rebirth costs two stones. The single stone set
    // above is refused.
    OpenWith({13, 28, 1});
    Tap("list/0/jibanBtn");
    Look("roster-bonds");
    EXPECT_EQ(Text("标签-概率提示/title"), "No:14 武松\nNo:17 杨志\nNo:86 李忠");
    Tap("Hero/reliveBtn");
    Look("roster-help");
    // A touch elsewhere closes the help, which would otherwise stay open over the card.
    driver->Touch({540, 1800});
    Tap("liveBtn");
    ConfirmBubble();
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]转生石不足[/color]"));

    SetItem(Res::kReliveStone, 2);
    Tap("liveBtn");
    Look("roster-rebirth");
    ConfirmBubble();
    EXPECT_EQ(Text("liveText"), "2转35★");
    EXPECT_EQ(Text("Hero/reliveBtn"), "0");
}

TEST_F(HeroTest, TheLuckyStarIsChosenOnceAWeekAndRisesForFree) {
    SetHeroes({{41, 10, 2}});
    // The cards do not follow the order given: 103 is dealt first, but 林冲, number 6, is selected
    // at the start and 41 is at place 1.
    Deal({103, 6, 41, 59, 72});
    Tap("Menu/luckyBtn");
    Look("lucky-star");
    EXPECT_EQ(Text("selectText"), "已选中:林冲");
    Tap("starUpBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("[color=#FF0000]未获得英雄:林冲[/color]"));
    // Ten stars and two rebirths are shown as 24 stars.
    EXPECT_EQ(Text("list/1/heroName"), "2转24★\n郝思文");

    Tap("list/1");
    Tap("okBtn");
    ConfirmBubble();
    Look("lucky-star-chosen", 2);
    EXPECT_EQ(Text("selectText"), "已选择:郝思文");
    EXPECT_EQ(dynamic_cast<TextField&>(driver->Get("list/1/heroName")).GetColor(), Color::Rgb(0xFEFE00));
    EXPECT_FALSE(Sees("okBtn") || Sees("freshBtn"));
    // After the choice is confirmed, the other cards no longer take a tap.
    EXPECT_THROW(Tap("list/0"), DriverError);

    // With no gold at all the star must still rise, from 24 to 25, and without asking for
    // confirmation.
    SetItem(Res::kGold, 0);
    SetItem(Res::SoulOf(41), 30);
    Tap("starUpBtn");
    EXPECT_EQ(Text("list/1/heroName"), "2转25★\n郝思文");

    // The choice belongs to a week, and five days later the screen is back at choosing.
    PassTime(5 * kDay);
    Wait(11);
    EXPECT_EQ(Page("LuckyStar", "viewCtr"), 0);
    Tap("LuckyStar/backBtn");
    EXPECT_FALSE(Model().showPro);
}

TEST_F(HeroTest, TheSelectedHeroOfALongDealIsInView) {
    Deal({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Tap("Menu/luckyBtn");
    driver->Drag("LuckyStar/list", {-2000, 0});
    // The last card in reach and the first out of view show that the list really scrolls; without
    // this the checks below would prove nothing.
    ASSERT_TRUE(driver->CanTap("list/11") && !Sees("list/0"));
    // Opened again, the first of the deal is selected and shown.
    Tap("LuckyStar/backBtn");
    Tap("Menu/luckyBtn");
    EXPECT_TRUE(driver->CanTap("list/0"));

    // Chosen with the list scrolled away from it, the hero is brought back into view: the list no longer moves.
    driver->Drag("LuckyStar/list", {-2000, 0});
    Tap("list/11");
    driver->Drag("LuckyStar/list", {2000, 0});
    ASSERT_TRUE(Sees("list/0") && !Sees("list/11"));
    Tap("okBtn");
    ConfirmBubble();
    EXPECT_EQ(Page("LuckyStar", "viewCtr"), 1);
    EXPECT_TRUE(Sees("list/11"));
}

TEST_F(HeroTest, AnEmptyDealCanBeDealtAgainUntilTheDealsRunOut) {
    Deal({});
    Tap("Menu/luckyBtn");
    Look("lucky-star-empty");
    EXPECT_FALSE(Sees("okBtn"));
    // Three deals are allowed. The first already fills the empty list, and after the last the
    // button disappears.
    for (int deal = 0; deal < 3; ++deal) {
        Tap("freshBtn");
        ConfirmBubble();
    }
    EXPECT_TRUE(Sees("list/4") && Sees("okBtn"));
    EXPECT_FALSE(Sees("freshBtn"));
}

TEST_F(HeroTest, ACompactCardPreviewsStarsAcrossATier) {
    SetHeroes({{41, 6}});
    Deal({41});
    Tap("Menu/luckyBtn");
    auto& card = UIManager::AddComponent<SendHeroItem>(&dynamic_cast<Component&>(driver->Get("list/0/heroCom")));
    // Six stars and three more make nine, a full tier of seven and two of the next. So the second
    // star is lit in the new tier and the third is not.
    card.SetNewStar(3);
    EXPECT_EQ(Text("list/0/newStar"), "+3");
    EXPECT_EQ(Page("list/0/n13", "lvCtr"), 1);
    EXPECT_EQ(Page("list/0/n13", "starCtr"), 1);
    EXPECT_EQ(Page("list/0/n14", "starCtr"), 0);
    // Zero takes the preview away, and the sixth star of the hero's own tier is lit again.
    card.SetNewStar(0);
    EXPECT_FALSE(Sees("list/0/newStar"));
    EXPECT_EQ(Page("list/0/n17", "starCtr"), 1);
}

}  // namespace

}  // namespace tavrelle
