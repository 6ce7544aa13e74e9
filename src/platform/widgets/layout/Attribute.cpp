#include "platform/widgets/layout/Attribute.h"

#include <cctype>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace tavrelle {

bool Attribute::Bool() const {
    if (text != "true" && text != "false") Refuse("true or false");
    return text == "true";
}

float Attribute::Float() const {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end()) Refuse("a number");
    return value;
}

Vec2 Attribute::Point() const {
    const auto parts = Split();
    if (parts.size() > 2) Refuse("x,y");
    return {parts.front().Float(), parts.back().Float()};
}

Rect Attribute::Rectangle() const {
    const auto parts = Split();
    if (parts.size() != 4) Refuse("x,y,width,height");
    return {{parts[0].Float(), parts[1].Float()}, {parts[2].Float(), parts[3].Float()}};
}

Color Attribute::Colour() const {
    const auto color = text.starts_with('#') ? Color::FromHex(text.substr(1)) : std::nullopt;
    if (!color) Refuse("a colour");
    return *color;
}

std::vector<Attribute> Attribute::Split(char separator) const {
    std::vector<Attribute> parts;
    for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
    }
    return parts;
}

bool Attribute::Names(std::string_view enumerator) const {
    return !text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == enumerator[0] &&
           text.substr(1) == enumerator.substr(1);
}

void Attribute::Refuse(std::string_view expected) const {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

}  // namespace tavrelle
