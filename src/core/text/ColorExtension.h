#pragma once

#include <string>
#include <string_view>

#include "platform/engine/graphics/Color.h"

namespace tavrelle {

/// Colours from and to hexadecimal text.
class ColorExtension {
public:
    /// Six digits, or eight with the alpha. A text that is no colour gives white.
    static Color ToColor(std::string_view hex) {
        return Color::FromHex(hex.substr(0, hex.size() < 8 ? 6 : 8)).value_or(Color::White());
    }
    static std::string ToHex(Color color) { return color.Hex(); }
};

}  // namespace tavrelle
