#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// A finger or the mouse. The position is in the window's pixels until the stage translates it.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position{};
    int id = 0;
};

struct WheelEvent {
    Vec2 position{};
    /// Positive away from the player.
    float notches = 0;
};

/// Text that was typed, or that the input method is still composing.
struct TextEvent {
    std::string text;
    bool composing = false;
    /// Where the input method's cursor stands in the composition, in characters; none puts it at the end.
    std::optional<std::size_t> cursor = std::nullopt;
};

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Enter, Paste };

using InputEvent = std::variant<PointerEvent, WheelEvent, TextEvent, EditKey>;

}  // namespace tavrelle
