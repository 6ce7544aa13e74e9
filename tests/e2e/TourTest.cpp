/*
 * Visits each stop of the tour by taps as a veteran player, once for each window shape.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/GameTest.h"
#include "support/Tour.h"
#include "support/WindowShape.h"

namespace tavrelle {

namespace {

namespace {

class TourTest : public GameTest, public testing::WithParamInterface<WindowShape> {};

TEST_P(TourTest, EveryScreenIsReachedAndLeftByTaps) {
    // Set before Play, since the game starts with these options.
    options.windowSize = GetParam().size;
    Play();
    Edit(Tour::MakeVeteran);
    Tour tour(*driver);
    for (const Tour::Stop& stop : Tour::Stops()) {
        const auto look = [&] { Look(fmt::format("tour-{}-{}", GetParam().name, stop.screen), 1); };
        // A failed visit ends the test, as the next stop would begin from an unknown screen.
        ASSERT_NO_THROW(tour.Visit(stop, look)) << stop.screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TourTest, testing::ValuesIn(kWindowShapes));

}  // namespace

}  // namespace

}  // namespace tavrelle
