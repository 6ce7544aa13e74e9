#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/AssetFolder.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/RasterStore.h"
#include "support/GameTest.h"

namespace tavrelle {

namespace {

/// The scenery of every screen, in design units.
constexpr Vec2 kScenery{1216, 2160};
constexpr float kDesignWidth = 1080;
constexpr PixelSize kTestWindow{540, 1080};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool Same(const Bitmap& a, const Bitmap& b) {
    return a.Size() == b.Size() && std::ranges::equal(a.Pixels(), b.Pixels());
}

/// Large pictures are drawn once for each scale, and kept under the data folder.
class BackdropTest : public GameTest {
protected:
    /// Draws the login screen, and ends the game before anything else is drawn.
    Bitmap LoginScreen() {
        Start();
        Bitmap shot = driver->Screenshot();
        const float pixelsPerUnit = static_cast<float>(options.windowSize.value_or(kTestWindow).x) / kDesignWidth;
        nightFile =
            RasterStore::FileOf(ReadFile(AssetFolder() / "ui/login/night.svg"), PixelsOf(kScenery, pixelsPerUnit));
        Stop();
        return shot;
    }

    /// The boss screen of a player who has played before, after a while on the menu, which is looked at when
    /// `lookAtTheMenu`.
    Bitmap BossScreen(bool lookAtTheMenu) {
        Start();
        WaitFor("Menu");
        driver->Settle();
        if (lookAtTheMenu) {
            Look("menu");
        } else {
            Wait(0.4F);
        }
        Tap("Menu/bossBtn");
        Wait(1);
        Bitmap shot = driver->Screenshot();
        Stop();
        return shot;
    }

    std::filesystem::path nightFile;
};

TEST_F(BackdropTest, ADamagedOrStaleStoredBackdropIsDrawnAgainAndReplaced) {
    options.windowSize = PixelSize(720, 1440);
    LoginScreen();
    const std::string otherScale = ReadFile(nightFile);
    options.windowSize.reset();
    const Bitmap drawn = LoginScreen();
    const std::string kept = ReadFile(nightFile);
    ASSERT_GT(kept.size(), 1000U);
    ASSERT_TRUE(Same(LoginScreen(), drawn)) << "The kept backdrop is the one that was drawn.";

    const std::vector<std::pair<const char*, std::function<std::string()>>> damages{
        {"empty", [] { return ""; }},
        {"cut short", [&] { return kept.substr(0, kept.size() / 2); }},
        {"one byte too long", [&] { return kept + '\0'; }},
        {"garbage", [&] { return std::string(kept.size(), 'x'); }},
        {"one byte changed",
         [&] { return std::string(kept).replace(kept.size() / 2, 1, 1, static_cast<char>(~kept[kept.size() / 2])); }},
        {"the raster of another scale", [&] { return otherScale; }},
    };
    for (const auto& [damage, make] : damages) {
        WriteFile(nightFile, make());
        EXPECT_TRUE(Same(LoginScreen(), drawn)) << damage;
        EXPECT_TRUE(ReadFile(nightFile) == kept) << damage << ": the file was not replaced.";
    }
}

TEST_F(BackdropTest, ABackdropDrawnAheadOnTheMenuIsTheOneDrawnOnTheSpot) {
    Play();
    const Bitmap onTheSpot = BossScreen(false);
    std::filesystem::remove_all(dataFolder / "Rasters");
    EXPECT_TRUE(Same(BossScreen(true), onTheSpot));
    const Bitmap fromTheStore = BossScreen(false);
    EXPECT_TRUE(Same(fromTheStore, onTheSpot));
}

TEST_F(BackdropTest, TheLargePicturesOfTheMainScreensAreDrawnAheadWhileTheLoginScreenShows) {
    Start();
    // The frame after the first drawing gives the worker its list.
    driver->Screenshot();
    Wait(0.1F);
    RasterStore::WaitForWorker();
    const float pixelsPerUnit = static_cast<float>(kTestWindow.x) / kDesignWidth;
    // The scenery of the Main screens, the lucky draw's wheel, the lucky star's sky, and the weekly sign-in's rays,
    // in design units.
    const std::vector<std::pair<const char*, Vec2>> pictures{
        {"ui/main/dusk.svg", kScenery},
        {"ui/main/wheel.svg", {1008, 1008}},
        {"ui/main/constellation.svg", {1008, 960}},
        {"ui/main/glow.svg", {900, 900}},
        {"ui/main/rays.svg", {800, 800}},
    };
    for (const auto& [picture, units] : pictures) {
        EXPECT_TRUE(std::filesystem::exists(
            RasterStore::FileOf(ReadFile(AssetFolder() / picture), PixelsOf(units, pixelsPerUnit))))
            << picture;
    }
    EXPECT_TRUE(Sees("LoginTap"));
}

}  // namespace

}  // namespace tavrelle
