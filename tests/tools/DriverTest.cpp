/*
 * Sends JSON lines to RunCommand while a game runs and compares the JSON lines that come back,
 * then checks what a start-up without its assets reports. The steps of the first test share one
 * running game, so their order matters: once the confirm window is open, it covers the login
 * button.
 */
#include <stdexcept>
#include <string_view>

#include <gmock/gmock.h>

#include "core/data/JsonValue.h"
#include "core/storage/FileHelper.h"
#include "driver/Commands.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Time.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"
#include "ui/dialogs/ConfirmView.h"

namespace tavrelle {

namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, EachCommandAnswersOneLine) {
    Start();
    const auto run = [&](std::string_view line) { return RunCommand(*driver, line); };
    EXPECT_EQ(run(R"({"do":"type","path":"LoginTap/accountInput","text":"宋江"})"), R"({"ok":true})");
    EXPECT_EQ(run(R"({"do":"tap","path":"Menu/cardBtn"})"),
              R"({"ok":false,"error":"Menu/cardBtn is absent or hidden"})");
    EXPECT_EQ(run(R"({"do":"fly"})"), R"({"ok":false,"error":"unknown command fly"})");
    // The rest of the message is the JSON parser's own wording, so the test compares just the
    // beginning.
    EXPECT_THAT(run("not JSON"), testing::StartsWith(R"({"ok":false,"error":")"));
    EXPECT_THAT(run(R"({"do":"dump"})"),
                testing::ContainsRegex(
                    R"("path":"LoginTap/[a-zA-Z/]*accountInput","rect":\[[0-9,]+\],"text":"宋江","pages":\{\})"));

    ConfirmView::ShowView();
    EXPECT_EQ(run(R"({"do":"tap","path":"quikLogin"})"),
              R"({"ok":false,"error":"quikLogin is covered or takes no touches"})");
    const double before = Time::Now();
    run(R"({"do":"wait","seconds":1.5})");
    // The wait is counted in whole frames of game time, so the tolerance need not allow for a slow
    // machine.
    EXPECT_NEAR(Time::Now() - before, 1.5, 0.001);

    run(JsonValue{{"do", "shot"}, {"file", dataFolder / "a.png"}}.dump());
    EXPECT_EQ(Bitmap::Decode(FileHelper::ReadAllBytes(dataFolder / "a.png").value()).Size(), PixelSize(540, 1080));
}

TEST_F(DriverTest, AFailedStartUpSaysWhy) {
    TempFolder assets;
    // With just the settings copied, start-up finds no AssetsConfig, and the exception has to come
    // out of Start.
    FileHelper::CopyFolder(options.assetDir / "settings", assets / "settings");
    options.assetDir = assets.Path();
    EXPECT_THAT([&] { Start(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the asset AssetsConfig is missing")));
}

}  // namespace

}  // namespace tavrelle
