/*
 * Smooths the frame time and writes its inverse to a label that is set up once and refreshed at
 * each tick.
 */
#include "core/application/FPSDisplay.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/run/Time.h"
#include "platform/engine/scene/Node.h"
#include "platform/widgets/layout/Attribute.h"

namespace tavrelle {

namespace {

constexpr float kSmoothing = 0.1F;

}  // namespace

void FPSDisplay::OnCreate() {
    GetNode()->persistent = true;
    label->name = "FPSDisplay";
    for (const auto& [key, value] : {std::pair{"rect", "0,10,1920,24"},
                                     {"fontSize", "25"},
                                     {"color", "#00FF00"},
                                     {"valign", "top"},
                                     {"fit", "cut"}}) {
        label->SetAttribute(key, Attribute(value));
    }
    // The highest possible order, so that no sibling can sort above the label.
    label->SetSortingOrder(std::numeric_limits<int>::max());
}

void FPSDisplay::Tick() {
    // Moves a tenth of the way to the new frame time: 0.020 and a frame of 0.030 give 0.021, shown
    // as 48 FPS. While time is stopped the last value stays.
    if (Time::Scale() != 0) smoothed += (Time::Delta() - smoothed) * kSmoothing;
    if (smoothed > 0) label->SetText(fmt::format("   {:.0f} FPS", 1 / smoothed));
}

}  // namespace tavrelle
