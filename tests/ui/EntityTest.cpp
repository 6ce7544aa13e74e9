/*
 * Checks how entities are kept by id, how their members are bound to the nodes of a scene, and how
 * touches reach them. It also covers panning and pinching a list, and the frame rate label. Puppet
 * writes down each callback it receives, so one list shows both which callbacks ran and in what
 * order.
 */
#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <gmock/gmock.h>

#include "core/application/FPSDisplay.h"
#include "platform/engine/assets/NodeAsset.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Collider.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/window/Input.h"
#include "platform/widgets/lists/List.h"
#include "support/LayoutTest.h"
#include "ui/entities/ETComponent.h"
#include "ui/entities/ETManager.h"
#include "ui/gestures/TouchEvent.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;

// The members named in the Boost.Describe list are the ones that binding can see and match with
// child nodes by name. The log is left out of that list, so binding does not touch it.
class Puppet final : public ETComponent {
public:
    void Reset() override { happened.emplace_back("reset"); }
    void OnCreate() override { happened.emplace_back("create"); }
    void OnClicked(const PointerEvent&) override { happened.emplace_back("click"); }
    void OnDragEnded(const PointerEvent&) override { happened.emplace_back("dragged"); }

    std::vector<std::string> happened;
    Node* head{};
    Collider* hand{};
    std::vector<Collider*> legs;
    std::map<std::string, Node*> bag;

    BOOST_DESCRIBE_CLASS(Puppet, (ETComponent), (head, hand, legs, bag), (), ())
};

using EntityTest = LayoutTest;

TEST_F(EntityTest, AnEntityIsKeptByItsIdAndGivesUpItsLoadedNodesWhenHidden) {
    Puppet& puppet = ETManager::ShowEntity<Puppet>("a");
    EXPECT_EQ(&Puppet::ShowEntity<Puppet>("a"), &puppet);
    EXPECT_EQ(Puppet::GetEntity<Puppet>(), nullptr);
    // The second showing with the same id returns the same object, so it adds a reset but no
    // second create.
    EXPECT_THAT(puppet.happened, ElementsAre("reset", "create", "reset"));

    puppet.LoadAssetsAsync({"屏幕点击特效"}, false);
    // The asset arrives with a frame, and without one at(0) below would throw.
    driver->Frame();
    const auto loaded = puppet.loadedAsset.at(0);
    Puppet::HideEntity<Puppet>("a");
    EXPECT_TRUE(loaded->IsDestroyed());
}

TEST_F(EntityTest, MembersAreBoundByTheNamesAndTagsOfChildren) {
    // The hand has no collider, so that member stays null. The second leg has none either, but
    // keeps its place as a null entry. In the bag, the second "a" and the nameless child are
    // refused with a log line each, which leaves "a" and "b".
    const auto node = ReadNodeAsset(R"({"children":[{"name":"head"},{"name":"hand"},
        {"name":"legs","tag":"Array","children":[{"collider":[1,1,1]},{}]},
        {"name":"bag","tag":"Dictionary","children":[{"name":"a"},{"name":"a"},{},{"name":"b"}]}]})");
    Puppet puppet;
    Puppet::AutoBindNode(puppet, node.get());
    EXPECT_EQ(puppet.head, node->Find("head"));
    EXPECT_EQ(puppet.hand, nullptr);
    EXPECT_THAT(puppet.legs, ElementsAre(testing::NotNull(), nullptr));
    EXPECT_EQ(puppet.bag.size(), 2U);
    EXPECT_THAT(TakeLog(), ElementsAre("名称重复，无法载入字典", "未命名,无法载入字典"));
}

TEST_F(EntityTest, TouchesThatTheStageLeavesReachAnEntity) {
    Node::Create("camera")->AddBehaviour<Camera>();
    const auto node = Node::Create("puppet");
    node->AddBehaviour<Collider>(Vec3(20));
    Puppet& puppet = ETManager::BindEntity<Puppet>(*node);
    puppet.AddClickEvents(*node);
    puppet.AddDragEvents(*node);

    // This touch misses the collider and the next one hits it in the middle of the stage, so
    // exactly one click is expected. The drag ends as a drag and must not count as another click.
    driver->Touch({100, 100});
    driver->Touch({540, 1080});
    driver->Drag(Vec2(540, 1080), {300, 0});
    EXPECT_THAT(puppet.happened, ElementsAre("reset", "create", "click", "dragged"));
}

TEST_F(EntityTest, GesturesPanWithInertiaAndPinchWithinBounds) {
    using enum PointerEvent::Kind;
    AddLayouts(R"(<layout name="Map"><button size="4000,4000" dip="1"/></layout>
                  <layout name="World"><list size="1080,2160" pivot="0" item="Test/Map" scroll="both"/></layout>)");
    auto& world = dynamic_cast<List&>(Put("World"));
    world.SetNumItems(1);
    Device::GetSettings().multiTouch = true;
    TouchEvent gestures;
    gestures.SetTarget(&world);

    driver->Pointer(Down, {500, 500});
    driver->Pointer(Move, {400, 450});
    // The finger moved 100 to the left and 50 up, so the content has scrolled by (100, 50).
    EXPECT_EQ(world.ScrollOffset(), Vec2(100, 50));
    driver->Pointer(Up, {400, 450});
    Wait(0.2F);
    // Inertia has carried the list beyond 200 by now. Putting the finger down must stop it at
    // once, so the offset is still the same 0.2 seconds later.
    driver->Pointer(Down, {500, 500});
    const Vec2 caught = world.ScrollOffset();
    Wait(0.2F);
    EXPECT_GT(caught.x, 200);
    EXPECT_EQ(world.ScrollOffset(), caught);

    driver->Pointer(Down, {500, 600}, 1);
    // The fingers go from 100 apart to 1500, which would be a scale of 15, but it is held at 1.5.
    // The list's size becomes 1080 / 1.5 = 720 by 2160 / 1.5 = 1440, so it covers the same area of
    // the screen. Half the difference, (180, 360), goes into the offset, which keeps the content
    // in the middle where it was.
    driver->Pointer(Move, {500, 2000}, 1);
    EXPECT_EQ(world.Scale(), Vec2(1.5F));
    EXPECT_EQ(world.Size(), Vec2(720, 1440));
    EXPECT_EQ(world.ScrollOffset(), caught + Vec2(180, 360));
}

TEST_F(EntityTest, TheFrameRateLabelSettlesOnTheRate) {
    Node::Create("meter")->AddBehaviour<FPSDisplay>();
    Wait(2);
    // The leading spaces belong to the label's padded text.
    EXPECT_EQ(Text("FPSDisplay"), "   60 FPS");
}

}  // namespace

}  // namespace tavrelle
