#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrelle {

/// A colour with straight alpha, laid out as a 32-bit ARGB pixel.
struct Color {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;

    static constexpr Color Rgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb >> 16), alpha};
    }
    static constexpr Color White() { return Rgb(0xFFFFFF); }
    /// Reads "RRGGBB" or "RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view digits);

    /// "RRGGBBAA".
    std::string Hex() const;
    bool operator==(const Color&) const = default;
};

}  // namespace tavrelle
