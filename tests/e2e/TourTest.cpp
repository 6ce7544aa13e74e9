#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/engine/graphics/Geometry.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace tavrelle {

namespace {

namespace {

struct WindowShape {
    const char* name;
    PixelSize size;

    friend std::ostream& operator<<(std::ostream& out, const WindowShape& shape) { return out << shape.name; }
};

class TourTest : public GameTest, public testing::WithParamInterface<WindowShape> {};

TEST_P(TourTest, EveryScreenIsReachedAndLeftByTaps) {
    options.windowSize = GetParam().size;
    Play();
    Edit(Tour::MakeVeteran);
    Tour tour(*driver);
    for (const Tour::Stop& stop : Tour::Stops()) {
        const auto look = [&] { Look(fmt::format("tour-{}-{}", GetParam().name, stop.screen), 1); };
        ASSERT_NO_THROW(tour.Visit(stop, look)) << stop.screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TourTest,
                         testing::Values(WindowShape{"phone", {1080, 1920}}, WindowShape{"small", {300, 600}},
                                         WindowShape{"wide", {1280, 720}}));

}  // namespace

}  // namespace

}  // namespace tavrelle
