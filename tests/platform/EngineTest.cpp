/*
 * Tests the engine below the game: nodes and behaviours, scenes, tasks, preferences, stored
 * pictures, colliders and tweens. Tests advance time with Frame and Frames, and Restart stands for
 * ending the program and running it again on the same folder. Callbacks write into happened and
 * reported failures arrive in log, so an expected list checks both what took place and in which
 * order. Drawings made off the main thread are held by semaphores, which keeps their timing under
 * the test's control.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/adapters/EventAdapters.h"
#include "core/application/SceneMgr.h"
#include "core/data/Milliseconds.h"
#include "core/storage/FileHelper.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/RasterStore.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Collider.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/system/Preferences.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes a word for each call that the engine makes on a behaviour. It keeps a reference to the
// caller's list, so the list has to outlive the node.
class Witness final : public Behaviour {
public:
    explicit Witness(std::vector<std::string>& seen) : seen(seen) {}

private:
    void OnCreate() override { seen.emplace_back("create"); }
    void OnActivate() override { seen.emplace_back("activate"); }
    void OnFirstFrame() override { seen.emplace_back("first"); }
    void Tick() override { seen.emplace_back("tick"); }
    void LateTick() override { seen.emplace_back("late"); }
    void OnDeactivate() override { seen.emplace_back("deactivate"); }
    void OnNodeDestroyed() override { seen.emplace_back("destroy"); }

    std::vector<std::string>& seen;
};

/// Draws a picture as a fill of a colour that tells these pictures apart, and counts its drawings.
std::atomic<int> drawings = 0;
// The colour is the length of the text: 37 for the sun and 38 for the moon used below, so their
// pixels differ. The count is atomic because the worker draws too.
Bitmap CountedDrawing(std::string_view svg, PixelSize size) {
    ++drawings;
    return Bitmap(size, Color::Rgb(static_cast<std::uint32_t>(svg.size())));
}

/// A drawing on the worker that the test holds up until it has seen it begin.
std::binary_semaphore drawingBegun{0}, drawingMayEnd{0};
// Both semaphores start at zero: the worker reports that it has begun and then blocks until the
// test releases drawingMayEnd.
Bitmap HeldDrawing(std::string_view svg, PixelSize size) {
    drawingBegun.release();
    drawingMayEnd.acquire();
    return CountedDrawing(svg, size);
}

// The check comes after the wait, so a negative value fails a quarter of a second later and not at
// the call.
Task<int> Later(int value) {
    co_await Wait::Seconds(0.25F);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

// The two waits follow one another, 0.5 seconds in all, and a failure of the first ends the sum
// before the second.
Task<int> Sum(int a, int b) {
    co_return co_await Later(a) + co_await Later(b);
}

// The flag is set for as long as the coroutine's locals live. That tells a coroutine that was
// destroyed, flag cleared and resumed still false, from one that ran on.
Task<> HoldForever(bool* flag, bool* resumed) {
    const ScopedFlag held(*flag);
    co_await Later(1);
    *resumed = true;
}

TEST_F(EngineTest, ABehaviourFollowsItsNodeAndItsAncestors) {
    const auto parent = Node::Create("parent");
    parent->SetActive(false);
    // Under an inactive parent the child gets no call at all, not even OnCreate, until the parent
    // is switched on.
    Node::Create("child", parent.get())->AddBehaviour<Witness>(happened);
    Frame();
    EXPECT_THAT(happened, IsEmpty());

    parent->SetActive(true);
    Frame();
    parent->SetActive(false);
    Frame();
    // The second activation brings no second "create". No frame runs before Destroy, so there is
    // no tick either, but the behaviour is still deactivated before it is destroyed.
    parent->SetActive(true);
    parent->Destroy();
    EXPECT_THAT(happened, ElementsAre("create", "activate", "first", "tick", "late", "deactivate", "activate",
                                      "deactivate", "destroy"));
}

TEST_F(EngineTest, ANewSceneKeepsOnlyPersistentNodes) {
    const auto passing = Node::Create("passing"), lasting = Node::Create("lasting");
    lasting->persistent = true;
    Await(SceneMgr::ShowScene("屏幕点击特效", Note("shown")));
    // The handle can still be asked after its node has gone.
    EXPECT_TRUE(passing->IsDestroyed());
    EXPECT_TRUE(lasting->IsActive());
    EXPECT_NE(Scene::FindNode("ripple"), nullptr);
    EXPECT_THAT(happened, ElementsAre("shown"));
}

TEST_F(EngineTest, TasksChainOnEngineTimeAndPassFailuresOn) {
    auto sum = Sum(1, 2);
    // Two waits of 0.25 seconds are 30 frames of a sixtieth, so after 29 the sum is still waiting.
    Frames(29);
    EXPECT_FALSE(sum.IsDone());
    Frame();
    EXPECT_EQ(sum.Take(), 3);
    // The exception passes through Sum to whoever awaits it, and is not logged as well.
    EXPECT_THROW(Await(Sum(1, -1)), std::runtime_error);
    EXPECT_THAT(log, IsEmpty());

    // Nobody keeps this task, so its failure can only go to the log. 15 frames cover the first
    // wait, which is the one that fails.
    Sum(-1, 1);
    Frames(15);
    EXPECT_THAT(log, ElementsAre("negative"));
}

TEST_F(EngineTest, WaitingTasksAreDestroyedAtShutdownNotResumed) {
    bool held = false, resumed = false;
    HoldForever(&held, &resumed);
    EXPECT_TRUE(held);
    // No frame has run, so the task is still waiting when its engine goes.
    Restart();
    EXPECT_FALSE(held);
    EXPECT_FALSE(resumed);
}

TEST_F(EngineTest, APreferenceSurvivesBeingKilled) {
    // The engine is closed before the fork so that parent and child do not share its open files;
    // each then starts its own.
    engine.reset();
    const pid_t child = fork();
    if (child == 0) {
        Restart();
        Preferences::SetString("名", "宋江");
        Preferences::SetFloat("volume", 0.5F);
        // SIGKILL leaves no time for destructors or a last save, so the values must have been
        // stored by the setters. It also keeps the child from running the rest of the test.
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);
    Restart();
    EXPECT_EQ(Preferences::GetString("名"), "宋江");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5F);
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7) << "A key holds one kind.";
}

TEST_F(EngineTest, DamagedPreferencesAreSetAsideAndNeverOverwritten) {
    for (const std::string damage : {"first damage, and long enough to be no database", "second damage"}) {
        engine.reset();
        // The stream is a temporary: the file is written and closed at the end of the statement,
        // before Restart opens it.
        std::ofstream(folder / "preferences.sqlite") << damage;
        Restart();
        Preferences::SetInt("works", 1);
    }
    // Each damaged file gets a number of its own, so the second does not replace the first.
    EXPECT_THAT(FileHelper::ReadAllText(folder / "preferences.sqlite.damaged-1").value(), testing::StartsWith("first"));
    EXPECT_EQ(FileHelper::ReadAllText(folder / "preferences.sqlite.damaged-2"), "second damage");
    Restart();
    EXPECT_EQ(Preferences::GetInt("works"), 1);
}

TEST_F(EngineTest, ALargePictureIsDrawnAheadOnceForEachScaleAndKeptForLaterRuns) {
    const std::string sun = "<svg width=\"10\" height=\"10\">sun</svg>",
                      moon = "<svg width=\"10\" height=\"10\">moon</svg>";
    const PixelSize size{400, 400}, larger{500, 500};
    // The counter is shared by the whole program, so it starts afresh here.
    drawings = 0;
    RasterStore::Prepare(sun, size, HeldDrawing);
    ASSERT_TRUE(drawingBegun.try_acquire_for(std::chrono::seconds(10))) << "The worker draws what is prepared.";
    // Released before Get, which waits for this drawing; the other way round both would wait for
    // ever.
    drawingMayEnd.release();
    const Bitmap drawn = RasterStore::Get(sun, size, CountedDrawing);
    EXPECT_EQ(drawings, 1) << "What is being drawn ahead is waited for, not drawn again.";
    // Compares pixels as well as size, since the moon is drawn at the same size.
    const auto isSun = [&](const Bitmap& bitmap) {
        return bitmap.Size() == size && std::ranges::equal(bitmap.Pixels(), drawn.Pixels());
    };
    for (int run = 0; run < 2; ++run) {
        Restart();
        EXPECT_TRUE(isSun(RasterStore::Get(sun, size, CountedDrawing)));
    }
    EXPECT_EQ(drawings, 1) << "Later runs read the picture.";

    EXPECT_FALSE(isSun(RasterStore::Get(moon, size, CountedDrawing)));
    EXPECT_EQ(drawings, 2) << "Another picture is drawn anew.";
    Restart();
    // Puts the moon's picture under the sun's file name. The size matches, so only a check of
    // which picture the file holds can tell them apart.
    std::filesystem::copy_file(RasterStore::FileOf(moon, size), RasterStore::FileOf(sun, size),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(isSun(RasterStore::Get(sun, size, CountedDrawing)));
    EXPECT_EQ(drawings, 3) << "A file that holds another picture is not trusted.";
    Restart();
    RasterStore::Get(sun, size, CountedDrawing);
    EXPECT_EQ(drawings, 3) << "It was replaced.";
    RasterStore::Get(sun, larger, CountedDrawing);
    EXPECT_EQ(drawings, 4) << "Another scale is drawn anew.";
}

TEST_F(EngineTest, OnlyWebAddressesAreOpened) {
    Device::UrlOpened().Add([this](const std::string& url) { happened.push_back(url); });
    // An http address with a space is refused as well. The one that passes arrives unchanged, with
    // $(z) as plain text.
    for (const char* url : {"file:///etc/passwd", "-x", "javascript:1", "http://a b", "https://a.example/x?y=$(z)"})
        Device::OpenUrl(url);
    EXPECT_THAT(happened, ElementsAre("https://a.example/x?y=$(z)"));
}

TEST_F(EngineTest, CollidersReportOverlapsAndContacts) {
    const auto mover = Node::Create("mover"), other = Node::Create("other");
    mover->AddBehaviour<Collider>();
    auto* obstacle = other->AddBehaviour<Collider>(Vec3(1), true);
    mover->AddBehaviour<OverlapAdapter>()
        ->SetOnOverlapBegin([&](Collider& met) { happened.push_back("begin " + met.GetNode()->name); })
        .SetOnOverlapStay([&](Collider&) { happened.emplace_back("stay"); })
        .SetOnOverlapEnd([&](Collider&) { happened.emplace_back("end"); });
    mover->AddBehaviour<ContactAdapter>()->SetOnContactBegin(
        [&](const Contact& contact) { happened.push_back(fmt::format("contact at {}", contact.point.x)); });

    // At 5 the two are apart, at 0.5 they begin to overlap, at 0 they stay so, and back at 5 the
    // overlap ends. Each frame is one fixed step long, so each position gets its own check.
    for (const float x : {5.F, 0.5F, 0.F, 5.F}) {
        mover->position.x = x;
        Frame(Scene::kFixedStep);
    }
    // Now solid, the obstacle gives a contact in place of an overlap. It is 1 wide, so its face
    // lies at 0.5.
    obstacle->isTrigger = false;
    mover->position.x = 1;
    Frame(Scene::kFixedStep);
    EXPECT_THAT(happened, ElementsAre("begin other", "stay", "end", "contact at 0.5"));
}

TEST_F(EngineTest, ATweenHonoursDelaySpeedAndTheGlobalScale) {
    // No value of the tween is negative, so -1 shows that nothing is written during the delay.
    float value = -1;
    const Tween tween = Tween::To(0.F, 100.F, 1, [&](float now) { value = now; })
                            .SetDelay(0.5F)
                            .SetSpeed(2)
                            .OnComplete(Note("complete"))
                            .OnKill(Note("kill"));
    Frame(0.2F);
    EXPECT_EQ(value, -1);
    // Speed counts for the delay too: 0.5 seconds at speed 2 are 1, less the delay of 0.5 leaves
    // half of the duration. The easing makes that 1 - 0.5 * 0.5 = 0.75.
    Frame(0.3F);
    EXPECT_FLOAT_EQ(value, 75) << "Half way in time is three quarters with the default easing.";
    Tween::SetTimeScale(0);
    Frame(5);
    EXPECT_FLOAT_EQ(value, 75);

    // Kill(true) first jumps to the end value and completes, then kills. The second call finds the
    // tween dead and must not run the callbacks again.
    tween.Kill(true);
    tween.Kill(true);
    EXPECT_EQ(value, 100);
    EXPECT_THAT(happened, ElementsAre("complete", "kill"));
}

TEST_F(EngineTest, ATextTweenWritesWholeCharactersAndSafeModeKillsAFailingTween) {
    std::string text;
    // Linear, so that half the time gives half the text, two of the four characters.
    Tween::Text("", "替天行道", 1, [&](const std::string& now) { text = now; }).SetEase(Ease::Linear);
    Tween::SetSafeMode(true);
    // It would run for 9 seconds, so being inactive after half a second means that the exception
    // killed it. In safe mode the exception does not leave Frame.
    const Tween failing = Tween::Progress(9, [](float) { throw std::runtime_error("broken"); });
    Frame(0.5F);
    EXPECT_EQ(text, "替天");
    EXPECT_FALSE(failing.IsActive());
}

TEST(Easing, EveryCurveIsContinuousFromZeroToOne) {
    // Goes through the described enumerators, so a curve added to Ease is tested without a change
    // here. ASSERT leaves only the lambda, and the other curves are still checked.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto ease) {
        for (int step = 0; step < 1000; ++step) {
            const float time = static_cast<float>(step) / 1000;
            // A step of 0.001 may move the value by 0.05 at most, which leaves room for steep
            // curves but not for a larger jump between two branches of a formula.
            ASSERT_NEAR(Eased(ease.value, time), Eased(ease.value, time + 0.001F), 0.05F)
                << ease.name << " at " << time;
        }
    });
}

}  // namespace

}  // namespace tavrelle
