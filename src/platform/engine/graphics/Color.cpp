/*
 * Turns colours into hex text and back; what Hex writes, FromHex reads as the same colour.
 */
#include "platform/engine/graphics/Color.h"

#include <charconv>
#include <system_error>

#include <fmt/format.h>

namespace tavrelle {

std::optional<Color> Color::FromHex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    if (error != std::errc{} || end != digits.end()) return std::nullopt;
    if (digits.size() == 6) return Rgb(value);
    // For "11223380" the shift leaves 0x112233 as the colour and the cast keeps 0x80 as alpha.
    if (digits.size() == 8) return Rgb(value >> 8, static_cast<std::uint8_t>(value));
    return std::nullopt;
}

std::string Color::Hex() const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

}  // namespace tavrelle
