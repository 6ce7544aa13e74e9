/*
 * Drives the widgets as a player would, with taps, drags, wheel, keys and pasted text, on one test
 * sheet built from inline layouts. The fixture puts the sheet on the stage and records list
 * clicks; the tests then act through the driver, let time pass with Wait or Frame, and read back
 * texts, pages, positions or pixels. Coordinates are in units of the stage, except in screenshots,
 * which are in window pixels. The last two tests check that a frame is drawn only when something
 * changed.
 */
#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/time/TimerManager.h"
#include "driver/Driver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/window/Input.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Label.h"
#include "platform/widgets/layout/Package.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/text/TextInput.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "support/LayoutTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The numbers here are what the tests calculate with: rows 100 high in a list 500 high, grid cells
// of 300 by 200 in a field 1000 wide, and a corner button at 820,2050 that follows the far edge.
// The cover's glass is fully transparent and lies over the tab named second, with an order that
// puts it on top.
constexpr const char* kLayouts = R"(
<layout name="Row"><button size="400,100"><controller name="button" pages="up,selected"/><text name="title" size="400,100"/></button></layout>
<layout name="Bubble"><button size="300,200"/></layout>
<layout name="Sheet"><component size="1080,2160">
  <controller name="tabs" pages="first,second"/>
  <box size="1080,2160" anchor="stretch" fill="#102030"/>
  <use component="Common/Tab" name="second" xy="500,0" tab="tabs:second"/>
  <text name="hint" size="400,60" text="一" show="tabs:first,second"><when on="tabs:second" text="二"/></text>
  <list name="list" item="Test/Row" rect="0,200,400,500" scroll="vertical" select="true"/>
  <text name="none" size="400,60" showWhenEmpty="list"/>
  <list name="grid" item="Test/Bubble" rect="0,800,1000,500" columns="3" align="center" scroll="vertical"/>
  <input name="input" rect="500,200,500,100" prompt="账号" maxLength="8"/>
  <input name="secret" rect="500,300,500,100" password="true"/>
  <use component="Common/Button" name="corner" xy="820,2050" anchor="end"/>
  <transition name="t0">
    <alpha target="hint" from="0" to="1" at="0.5" duration="0.5" ease="linear" label="half"/>
    <shake target="corner" from="3" duration="1" label="shake"/>
  </transition>
</component></layout>
<layout name="Cover"><component size="1080,2160" passThrough="true" order="11">
  <component name="glass" rect="500,0,240,92" alpha="0"/>
</component></layout>)";

class WidgetTest : public LayoutTest {
protected:
    // The layouts must be added before the sheet is put up, since its lists and parts refer to
    // them by name.
    WidgetTest() {
        AddLayouts(kLayouts);
        sheet = &Put("Sheet");
        list = &Get<List>("list");
        list->SetItemRenderer(
            [](int index, Component* cell) { dynamic_cast<Label&>(*cell).SetTitle(fmt::format("row {}", index)); });
        list->onClickItem.Add([this](int index) { clicked.push_back(index); });
    }

    Component* sheet;
    List* list;
    std::vector<int> clicked;
};

// Ten thousand rows must cost only the few cells in view, and those cells are reused, so a row's
// text and selection have to follow its index and not its cell.
TEST_F(WidgetTest, AVirtualListKeepsOnlyTheCellsInView) {
    list->SetVirtual();
    list->SetNumItems(10'000);
    Tap("list/2");
    driver->Drag("list", {0, -250});
    EXPECT_THAT(clicked, ElementsAre(2)) << "A drag is no click.";
    EXPECT_NEAR(list->ScrollOffset().y, 250, 1);
    // Row 2 was tapped and is still partly in view at offset 250, so it must still show its
    // selected page, index 1.
    EXPECT_EQ(Page("list/2", "button"), 1);

    int ends = 0;
    list->GetScrollPane()->onScrollEnd.Add([&] { ++ends; });
    list->ScrollToView(9'999, true);
    Wait(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Text("list/9999"), "row 9999");
    // Five rows of 100 fill the height of 500, and a sixth may show in part.
    EXPECT_LE(list->Children().size(), 6U);
    // Row 2 is far out of view, so a selected cell here would be a reused one that kept its old
    // state.
    EXPECT_TRUE(std::ranges::none_of(list->Children(),
                                     [](const auto& cell) { return dynamic_cast<Button&>(*cell).IsSelected(); }));

    list->SetNumItems(0);
    EXPECT_EQ(list->ScrollOffset().y, 0);
    EXPECT_TRUE(Sees("none"));
}

// Three cells of 300 take 900 of 1000 units, so a full row starts at 50 and its third cell at 650.
// The last row has two cells, 600 wide, and starts at 200, with the next at 500.
TEST_F(WidgetTest, AGridCentresALastRowThatIsNotFullVirtualOrNot) {
    auto& grid = Get<List>("grid");
    for (const bool isVirtual : {false, true}) {
        if (isVirtual) grid.SetVirtual();
        grid.SetNumItems(5);
        EXPECT_EQ(grid.CellAt(2)->Position(), Vec2(650, 0)) << isVirtual;
        EXPECT_EQ(grid.CellAt(3)->Position(), Vec2(200, 200)) << isVirtual;
        EXPECT_EQ(grid.CellAt(4)->Position(), Vec2(500, 200)) << isVirtual;
    }
}

TEST_F(WidgetTest, AFlickGlidesOnTheWheelScrollsAndClippedCellsTakeNoTouch) {
    list->SetNumItems(100);
    // Rows 0 to 4 fill the list; row 7 has a cell, but it is clipped and can't be touched.
    EXPECT_THROW(Tap("list/7"), DriverError);
    driver->Pointer(PointerEvent::Kind::Down, {200, 650});
    for (float y = 600; y >= 400; y -= 50) {
        driver->Pointer(PointerEvent::Kind::Move, {200, y});
        // A frame after each move lets time pass between them, which gives the drag a speed to
        // glide on with.
        driver->Frame();
    }
    driver->Pointer(PointerEvent::Kind::Up, {200, 400});
    Wait(3);
    const float glidedTo = list->ScrollOffset().y;
    // The finger itself moved the list by no more than 250; the rest is glide.
    EXPECT_GT(glidedTo, 600);

    driver->Send(WheelEvent{Stage::Root().ToPixels({200, 400}), 2});
    Wait(1);
    // Two steps of the wheel bring the list back by 360, that is 180 for each.
    EXPECT_NEAR(list->ScrollOffset().y, glidedTo - 360, 1);
}

TEST_F(WidgetTest, PagesFollowTabsAndAnInvisibleComponentStillBlocksTouches) {
    Component& cover = Put("Cover");
    EXPECT_THROW(Tap("second"), DriverError);
    // The cover lets touches through wherever it has no part of its own, and the glass does not
    // reach the corner.
    EXPECT_NO_THROW(Tap("corner"));

    cover.RemoveFromParent();
    Tap("second");
    EXPECT_EQ(Text("hint"), "二");
    // The tab and the controller are bound both ways: tapping the tab turned the page, and turning
    // the page back also deselects the tab.
    sheet->GetController("tabs")->SetSelectedIndex(0);
    EXPECT_EQ(Text("hint"), "一");
    EXPECT_FALSE(Get<Button>("second").IsSelected());
}

TEST_F(WidgetTest, AnInputTakesCompositionCaretKeysAndPaste) {
    driver->Type("input", "ac");
    driver->Send(EditKey::Left);
    driver->Send(TextEvent{"song", true});
    // While a composition is open, Backspace leaves both it and the text around it alone.
    driver->Send(EditKey::Backspace);
    EXPECT_EQ(Text("input"), "asongc");
    // The composition is shown at the caret but is not yet part of the value.
    EXPECT_EQ(Get<TextInput>("input").Text(), "ac");

    // The committed text replaces the composition and gives "a宋江c". Backspace removes 江, Home and
    // Delete remove the a, and "宋c" is left with the caret in front.
    driver->Send(TextEvent{"宋江"});
    driver->Send(EditKey::Backspace);
    driver->Send(EditKey::Home);
    driver->Send(EditKey::Delete);
    // The line break is dropped, and of the rest only six characters fit beside the two already
    // there, as the field takes eight: "[b]123". The tag stays plain text.
    Device::SetClipboard("[b]\n123456789");
    driver->Send(EditKey::Paste);
    Look("widgets-input");
    EXPECT_EQ(Get<TextInput>("input").Text(), "[b]123宋c");

    driver->Type("secret", "密码1");
    driver->Send(TextEvent{"mi ma", true});
    // Three stars for the three committed characters; the open composition adds nothing to a
    // password field.
    EXPECT_EQ(Text("secret"), "***");
}

TEST_F(WidgetTest, APopupStaysOnScreenAndOutlivesOneOpenedFromIt) {
    const auto outer = Package::CreateComponent("Test/Bubble"), inner = Package::CreateComponent("Test/Bubble");
    // Raises the sheet, so that the hit test below shows that popups lie above even a sheet with a
    // high order.
    sheet->SetSortingOrder(50);
    Stage::Root().ShowPopup(outer.get(), &driver->Get("corner"), PopupDirection::Down);
    Stage::Root().ShowPopup(inner.get(), outer.get(), PopupDirection::Up);
    // Below the button a popup 200 high would pass the stage's end at 2160, so it opens above and
    // ends at 2042, eight units over the button's top. Its right edge is at 1068, twelve units
    // inside the stage.
    EXPECT_EQ(outer->Position(), Vec2(768, 1842));
    EXPECT_EQ(Stage::Root().HitTest(outer->BoundsInRoot().Centre()), outer.get());

    // A touch on the inner popup closes neither, one on the outer closes only what was opened from
    // it, and one outside closes the outer.
    driver->Touch(inner->BoundsInRoot().Centre());
    EXPECT_TRUE(outer->IsShown() && inner->IsShown());
    driver->Touch(outer->BoundsInRoot().Centre());
    EXPECT_TRUE(outer->IsShown() && !inner->IsShown());
    driver->Touch({10, 1000});
    EXPECT_FALSE(outer->IsShown());
}

TEST_F(WidgetTest, ATransitionRunsWhileClocksAndTweensAreFrozen) {
    // Both scales are zero, so whatever moves below runs on neither of these clocks.
    TimerManager::timeScale() = 0;
    Tween::SetTimeScale(0);
    Texts happened;
    Transition& t0 = *sheet->GetTransition("t0");
    t0.SetHook("half", [&] { happened.emplace_back("hook"); });
    // The layout's strength of 3 would be too small for the distance checked below.
    t0.SetValue("shake", 200);
    t0.Play([&] { happened.emplace_back("complete"); }, 0.25F);

    Wait(1);
    // One second less the delay of 0.25 puts the transition at 0.75, halfway through a fade that
    // runs from 0.5 to 1.
    EXPECT_NEAR(driver->Get("hint").Alpha(), 0.5F, 0.01F);
    EXPECT_GT(glm::distance(driver->Get("corner").LocalToRoot(), Vec2(820, 2050)), 10);
    Wait(0.3F);
    EXPECT_THAT(happened, ElementsAre("hook", "complete"));
    // Once complete, the shake must leave no offset behind, so the position is compared exactly.
    EXPECT_EQ(driver->Get("corner").LocalToRoot(), Vec2(820, 2050));
}

TEST_F(WidgetTest, AWideWindowIsLetterboxedAndTouchesStillLand) {
    driver->GetEngine().GetWindow().Resize({1000, 540});
    driver->Frame();
    // 540 pixels for 2160 units is a scale of a quarter. The stage is held to 1215 units, about
    // 304 pixels, which leaves a bar of some 348 pixels on either side; the pixels at 340 and 360
    // below lie just outside and just inside.
    EXPECT_EQ(Stage::Root().Size(), Vec2(1215, 2160));
    sheet->SetSize(Stage::Root().Size());
    // The stage is 135 units wider than the layout's 1080, and the button keeps its distance from
    // the far edge: 820 + 135.
    EXPECT_EQ(driver->Get("corner").X(), 955);

    const Bitmap picture = driver->Screenshot();
    EXPECT_EQ(picture.At(340, 300), Color::Rgb(0x05070C));
    EXPECT_EQ(picture.At(360, 300), Color::Rgb(0x102030));
    Tap("second");
    EXPECT_EQ(Text("hint"), "二");
}

TEST_F(WidgetTest, AFrameInWhichNothingChangedIsNotDrawn) {
    Engine& engine = driver->GetEngine();
    EXPECT_TRUE(engine.DrawIfChanged());
    Wait(1);
    // Setting the text that is already shown counts as no change.
    Get<TextField>("hint").SetText("一");
    EXPECT_FALSE(engine.DrawIfChanged());

    driver->Touch({700, 1000});
    // The window is half the stage's size here, so the touch at 700,1000 is seen at pixel 350,500.
    EXPECT_NE(driver->Screenshot().At(350, 500), Color::Rgb(0x102030)) << "The tap effect shows.";
    Wait(1);
    EXPECT_EQ(driver->Screenshot().At(350, 500), Color::Rgb(0x102030));
    // Draws whatever is still outstanding, so that the next check sees only what the following
    // second brings.
    engine.DrawIfChanged();
    Wait(1);
    EXPECT_FALSE(engine.DrawIfChanged());
}

TEST_F(WidgetTest, TheGamesLoopDrawsEveryFrameInWhichSomethingChanged) {
    Engine& engine = driver->GetEngine();
    int updates = 0, presented = 0;
    const auto counting = engine.onPresented.Add([&] { ++presented; });
    const auto changing = engine.onUpdate.Add([&] {
        // The text differs in every update, so each of the five frames has something to draw,
        // including the one that asks to quit.
        Get<TextField>("hint").SetText(fmt::format("{}", updates));
        if (++updates == 5) Device::Quit();
    });
    EXPECT_EQ(engine.Run(), 0);
    // Both handlers refer to local variables of the test, so they are removed before those go out
    // of scope.
    engine.onPresented.Remove(counting);
    engine.onUpdate.Remove(changing);
    EXPECT_EQ(presented, 5);
}

}  // namespace

}  // namespace tavrelle
