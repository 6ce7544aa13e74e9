/*
 * Runs the core helpers on small made-up inputs: number and ID checks, clip events, picture
 * cropping and scaling, and camera capture. The tests share one engine fixture. Callbacks write
 * into its happened list, messages end up in its log, and captured files are read back from its
 * folder, so results that arrive over several frames can still be compared exactly.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/adapters/EventAdapters.h"
#include "core/data/ListExtension.h"
#include "core/storage/FileExtensiton.h"
#include "core/toolkit/CameraExtension.h"
#include "core/toolkit/CaptureManager.h"
#include "core/toolkit/ExtensionMethod.h"
#include "core/toolkit/Texture2DExtension.h"
#include "core/toolkit/Utility.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Picture.h"
#include "support/EngineTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;

using ToolkitTest = EngineTest;

constexpr Color kRed = Color::Rgb(0xFF0000), kBlue = Color::Rgb(0x0000FF);

TEST_F(ToolkitTest, NumbersAndChecksGiveTheirKnownAnswers) {
    // The order matters here: the draw leaves its new seed behind, and the next line reads it.
    EXPECT_EQ(Utility::SeededRandom(0, 10), 2);
    EXPECT_EQ(Utility::seed(), 49'297);
    EXPECT_EQ(ListExtension::SeededRandom(std::vector{10, 11, 12, 13, 14}, 0), 11);
    EXPECT_EQ(Utility::CalcPage(11, 10), 2);
    // A NaN between the numbers must not swallow the maximum, although comparisons with NaN are
    // false.
    EXPECT_EQ(Utility::GetMaxValue(1.F, NAN, 3.F), 3);
    EXPECT_EQ(Utility::CheckPhoneCn("1234567890"), "手机号必须是11位");

    // The birth dates, 2009-01-06 and 2009-01-07, are one day apart and fall on either side of the
    // age limit, so the answer depends on the day the test clock shows.
    EXPECT_EQ(Utility::GetUserState("110101200901060000"), "已成年，未纳入防沉迷系统");
    EXPECT_EQ(Utility::GetUserState("110101200901070000"), "未成年，纳入防沉迷系统");
    // The old 15-digit form has a two-digit year: 100101 has to be read as 2010, since 1910 would
    // make an adult.
    EXPECT_EQ(Utility::GetUserState("110101100101000"), "未成年，纳入防沉迷系统");
    // Month 13 is no date, so the check throws instead of giving an answer.
    EXPECT_THROW(Utility::GetUserState("110101200913070000"), std::invalid_argument);
}

TEST_F(ToolkitTest, ClipEventsReachTheNodeAtTheirFrames) {
    const auto node = Node::Create("hero");
    Animator& animator = *ExtensionMethod::AddMissComponent<Animator>(*node);
    animator.clips = {{"attack", 1}};
    node->AddBehaviour<AnimationEventAdapter>()->SetCallBack(
        [this](const std::string& text) { happened.push_back(text); });
    ExtensionMethod::AddClipEvent(animator, "attack", "Other", 3);
    ExtensionMethod::AddClipEvent(animator, "attack", "CallBack", 15, std::string("hit"));
    // Events are removed by function name, so only CallBack at frame 15 is left on the clip.
    ExtensionMethod::RemoveClipEvent(animator, "attack", "Other");
    // An unknown clip is logged and otherwise ignored.
    ExtensionMethod::ClearClipEvents(animator, "dance");
    EXPECT_THAT(log, ElementsAre("当前状态机中无该动画:dance"));
    EXPECT_EQ(ExtensionMethod::FindCommpent(*node, "", "Animator"), &animator);

    animator.Play("attack");
    // After 0.4 seconds the event is not due yet. The long run that follows shows that it fires
    // once.
    Frame(0.4F);
    EXPECT_TRUE(happened.empty());
    Frames(120);
    EXPECT_THAT(happened, ElementsAre("hit"));
}

TEST_F(ToolkitTest, TexturesAreCroppedAndScaled) {
    Bitmap pixels({10, 10});
    // One coloured pixel in a blank 10 by 10 picture leaves a 1 by 1 crop.
    pixels.At(5, 6) = kRed;
    const auto cropped = Texture2DExtension::ClipBlank(pixels.EncodePng());
    EXPECT_EQ(cropped->Size(), PixelSize(1, 1));
    EXPECT_EQ(Texture2DExtension::ScaleTexture(*cropped, 3, 2)->Pixels().At(2, 1), kRed);
    // A wholly blank texture keeps its size, because there is nothing to crop to.
    EXPECT_EQ(Texture2DExtension::ClipBlank(Texture(Bitmap({4, 4})))->Size(), PixelSize(4, 4));
    EXPECT_EQ(Texture2DExtension::ClipBlank("no picture"), nullptr);
}

TEST_F(ToolkitTest, CamerasAreCapturedOneOverTheOther) {
    Camera* back = Node::Create("back")->AddBehaviour<Camera>();
    Camera* front = Node::Create("front")->AddBehaviour<Camera>();
    back->background = kBlue;
    front->layer = 1;
    const auto subject = Node::Create("subject");
    subject->layer = 1;
    subject->position = {25, 50, 5};
    subject->AddBehaviour<Picture>(std::make_shared<Texture>(Bitmap({1, 1}, kRed)), Vec2(50, 100));
    EXPECT_TRUE(CameraExtension::IsInView(*front, subject->position));
    EXPECT_FALSE(CameraExtension::IsInView(*front, {25, 50, -5}));

    const std::string file = CaptureManager::CombinePath("a", CaptureManager::ImageFormat::png);
    // The cameras are listed back to front, so the second one is drawn over the first.
    Await(CaptureManager::Instance().CaptureCameraTex({back->SharedAs<Camera>(), front->SharedAs<Camera>()},
                                                      {{}, {20, 40}}, file,
                                                      [this](auto) { happened.emplace_back("called"); }));
    const Bitmap saved = Bitmap::Decode(FileExtensiton::ReadAllBytes(folder / "Photoes/a.png"));
    // The two points lie in opposite quarters of the 20 by 40 picture: the subject fills one, and
    // the back camera's blue shows through in the other.
    EXPECT_EQ(saved.At(15, 10), kRed);
    EXPECT_EQ(saved.At(5, 30), kBlue);
    EXPECT_THAT(happened, ElementsAre("called"));

    Await(CaptureManager::Instance().CaptureScreen(""));
    EXPECT_EQ(Bitmap::Decode(FileExtensiton::ReadAllBytes(folder / "Screenshot.png")).At(400, 200), kRed);
}

}  // namespace

}  // namespace tavrelle
