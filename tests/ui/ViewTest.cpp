/*
 * Checks the life of a view: binding its members, showing, stacking, hiding, and reuse through
 * pools. It also covers the flying labels of UIAnimation, which are pooled as well and can borrow
 * a model. Most tests use Probe on small layouts written for the purpose. Its log of callbacks
 * tells a new view from a reused one, since a reused one is not created again.
 */
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <gmock/gmock.h>

#include "account/login/LoginTapView.h"
#include "core/assets/PoolerManager.h"
#include "core/time/TimerClock.h"
#include "driver/Driver.h"
#include "game/RoleModel.h"
#include "platform/engine/assets/NodeAsset.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Wait.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/layout/Package.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Stage.h"
#include "support/LayoutTest.h"
#include "ui/effects/UIAnimation.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In A the title sits inside a group, so binding has to look deeper than the first level. In B the
// title is a box, which is the wrong kind for Probe. Framed takes its title from another
// component, which its loader brings in.
constexpr const char* kLayouts = R"(
<layout name="A"><component size="1080,2160"><controller name="viewCtr" pages="a"/><group><text name="title"/></group></component></layout>
<layout name="B"><component size="1080,2160"><box name="title"/></component></layout>
<layout name="Inside"><component size="400,400"><text name="title" text="inside"/></component></layout>
<layout name="Framed"><component size="1080,2160"><button name="_viewGButton" size="400,400">
  <loader name="icon" size="400,400" component="Test/Inside"/>
  <use component="Common/Button" name="_closeGButton"/>
</button></component></layout>)";

// Binding fills title and viewCtr from the layout, while roleModel has no child of that name and
// is given the game's shared model.
class Probe final : public UIComponent {
public:
    void Reset() override { happened.emplace_back("reset"); }

    std::vector<std::string> happened;
    TextField* title{};
    Controller* viewCtr{};
    RoleModel* roleModel{};

private:
    void OnCreate() override { happened.emplace_back("create"); }
    void OnActivate() override { happened.emplace_back("activate"); }
    void Tick() override { happened.emplace_back("tick"); }

    BOOST_DESCRIBE_CLASS(Probe, (UIComponent), (title, viewCtr, roleModel), (), ())
};

class ViewTest : public LayoutTest {
protected:
    ViewTest() { AddLayouts(kLayouts); }
};

TEST_F(ViewTest, AViewIsBoundOnceAndItsWorkEndsWhenItIsHidden) {
    Probe& view = UIManager::ShowView<Probe>("Test", "A");
    EXPECT_TRUE(view.title && view.viewCtr && view.roleModel == &Model());
    // Both handles are taken before the view closes, so that they can still be asked afterwards
    // whether their work goes on.
    const TimerClock clock = view.GetTimerClock();
    const Tween tween = view.TweenTo(0, 9, 9, {});
    driver->Frame();
    UIManager::ShowView<Probe>("Test", "A");
    view.Close();
    driver->Frame();
    view.Show();

    // The first showing gives reset, create and activate, and the frame gives the tick. Showing a
    // view that is already open adds just a reset. No tick follows Close, and Show then activates
    // the view without creating it again.
    EXPECT_THAT(view.happened, ElementsAre("reset", "create", "activate", "tick", "reset", "activate"));
    EXPECT_FALSE(clock.isUsing() || tween.IsActive());
}

TEST_F(ViewTest, AStackShowsItsTopAndAChildOfTheWrongKindIsReported) {
    UIManager::PushView<Probe>("Test", "A");
    const Probe& top = UIManager::PushView<Probe>("Test", "B");
    EXPECT_EQ(top.title, nullptr);
    // B has no controller at all and the log does not mention it: a missing child leaves its
    // member null in silence, while one of the wrong kind is reported.
    EXPECT_THAT(TakeLog(), ElementsAre("转换失败:title", "a Box is not a TextField"));
    EXPECT_TRUE(Sees("B") && !Sees("A"));

    // Popping returns the view that was on top and brings back the one below it.
    EXPECT_EQ(UIManager::PopView("Test"), &top);
    EXPECT_TRUE(Sees("A") && !Sees("B"));
    UIManager::PopAllView("Test");
    EXPECT_EQ(UIManager::PopView("Test"), nullptr);
    EXPECT_FALSE(UIManager::IsUsingPackage("Test"));
}

TEST_F(ViewTest, APackagesPicturesGoWithItsLastView) {
    LoginTapView::ShowView();
    // Draws the view, so that its pictures are in use when they are counted.
    driver->Screenshot();
    EXPECT_GT(Package::Find("Login")->LoadedPictureCount(), 0U);
    UIManager::CloseAllView();
    EXPECT_EQ(Package::Find("Login")->LoadedPictureCount(), 0U);
    EXPECT_EQ(Text("versionText"), "ver:1.1.28");

    // Goes further than closing the views: the stage is emptied and even the Common package is
    // unloaded.
    UIManager::Dispose();
    EXPECT_THAT(Stage::Root().Children(), IsEmpty());
    EXPECT_EQ(Package::Find("Common"), nullptr);
}

TEST_F(ViewTest, AFramesCloseButtonWaitsForTheFrameToOpen) {
    Probe& window = UIManager::ShowView<Probe>("Test", "Framed");
    // The text comes from the component inside the frame's loader, so binding reaches into loaded
    // content.
    EXPECT_EQ(window.title->Text(), "inside");
    EXPECT_THROW(Tap("_closeGButton"), DriverError);
    // Until the opening is reported as finished, the close button takes no touches and the tap
    // above throws.
    window.ShowEnd();
    Tap("_closeGButton");
    EXPECT_FALSE(Sees("Framed"));
}

TEST_F(ViewTest, APoolReusesItsOldestComponentWithItsClass) {
    const auto take = [] { return &UIManager::GetGComponentAndBindComponent<Probe>(&Stage::Root(), "Test", "A"); };
    Probe *first = take(), *second = take();
    // The second component goes back first, so it has waited longest and must be the first to come
    // out again.
    UIManager::PutGComponet(*second);
    UIManager::PutGComponet(*first);
    EXPECT_EQ(take(), second);
    // Reuse adds activate and then reset, but no second create, because the component has kept its
    // Probe.
    EXPECT_THAT(second->happened, ElementsAre("reset", "create", "activate", "activate", "reset"));
}

TEST_F(ViewTest, AnAnimationFollowsItsCurveAndGoesBackToItsPool) {
    int completions = 0;
    UIAnimation& label = UIAnimation::Get(ComName::Lab_Get).SetNum("+5").SetXY(Vec2(0, 0)).SetEndXY(Vec2(400, 0));
    // At double speed the two seconds take one. After 0.5 seconds the curve is half done: a
    // quarter of the start, half of (200, 400) and a quarter of (400, 0) make (200, 200).
    label.SetP2BesselXY(Vec2(200, 400), {}).OnComplete([&] { ++completions; }).TweenMove(2).SetTimeScale(2);
    Wait(0.5F);
    EXPECT_NEAR(glm::distance(label.view->Position(), Vec2(200, 200)), 0, 0.5F);
    Wait(0.6F);
    EXPECT_EQ(completions, 1);

    // The finished label comes out of the pool again. It must not show the old "+5", as no number
    // is set this time.
    EXPECT_EQ(&UIAnimation::Get(ComName::Lab_Get).SetXY(Vec2(0, 0)).SetEndXY(Vec2(400, 0)).TweenMove("t0"), &label);
    EXPECT_FALSE(Sees("numText"));
    Wait(0.15F);
    // The named transition holds the label at its start for a while: after 0.15 seconds it has not
    // moved yet, and by 0.75 it has arrived.
    EXPECT_EQ(label.view->X(), 0);
    Wait(0.6F);
    EXPECT_EQ(label.view->X(), 400);
    UIAnimation::KillAll();

    UIManager::ShowView<Probe>("Test", "A").OnGetAni(30, "玉石", Color::White());
    EXPECT_EQ(Text("numText"), "+30");
    EXPECT_EQ(label.view->X(), 440);
}

TEST_F(ViewTest, AnAnimationBorrowsItsModelFromThePool) {
    const auto model =
        ReadNodeAsset(R"({"children":[{"name":"Animator","clips":[{"name":"IdleNormal","length":1,"loops":true}]}]})");
    // The pool knows the model by the name with "_UI" at its end, while SetModel is given the name
    // without it.
    PoolerManager::Set("林冲_UI", model);
    UIAnimation& animation = UIAnimation::Get(ComName::Lab_Get).SetModel("林冲").PlayAni("t0");
    EXPECT_EQ(animation.Animator->CurrentState(), "IdleNormal");
    EXPECT_TRUE(model->IsActive());
    Wait(1.1F);
    // Once the animation is over, the model hangs below the pool's root again, ready for the next
    // one that asks for it.
    EXPECT_EQ(model->Parent(), &PoolerManager::root());
}

}  // namespace

}  // namespace tavrelle
