#pragma once

#include <array>
#include <ostream>

#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// A window that the game is played in, for tests that go through the screens at each.
struct WindowShape {
    const char* name;
    PixelSize size;

    friend std::ostream& operator<<(std::ostream& out, const WindowShape& shape) { return out << shape.name; }
};

/// A phone, a window too small for the stage, and a wide desktop window.
inline constexpr std::array kWindowShapes{WindowShape{"phone", {1080, 1920}}, WindowShape{"small", {300, 600}},
                                          WindowShape{"wide", {1280, 720}}};

}  // namespace tavrelle
