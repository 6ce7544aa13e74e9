#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/graphics/Color.h"

namespace tavrelle {

/// One character of a text, with what the markup around it says.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
};
using StyledText = std::vector<StyledCharacter>;

/// The bracket markup of texts: [color=#RRGGBB]…[/color] and [size=N]…[/size]. Any other tag, and one without its
/// partner, is plain text. Invalid UTF-8 reads as U+FFFD.
class Markup {
public:
    static constexpr float kLargestSize = 200;

    static StyledText Parse(std::string_view text);
    /// The text as it stands, brackets and all.
    static StyledText Literal(std::string_view text);
    static std::string ToUtf8(const StyledText& text);
    /// Makes a text safe to put among markup: none of it will count as a tag.
    static std::string Escape(std::string_view text);
};

}  // namespace tavrelle
