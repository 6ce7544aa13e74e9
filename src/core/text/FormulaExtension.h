#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// Numbers as the screens show them.
class FormulaExtension {
public:
    static constexpr std::array symbol{"K", "M", "B", "T", "aa", "ab", "ac", "ad"};
    static constexpr std::array cnSymbol{"一", "二", "三", "四", "五", "六", "七", "八", "九"};

    /// Green, or red when 0 or less.
    static std::string Numdesc(std::int64_t number);
    /// White, or red when 0 or less.
    static std::string NumdescNormal(int number);
    /// Empty outside 1 to 9.
    static std::string NumdescCn(int number);
    /// 1999 reads 1.9K: digits are cut, never rounded.
    static std::string Numdispose(std::int64_t number);
    /// General decimal form: 0.2 × 3 reads 0.6.
    static std::string General(double number) { return fmt::format("{:.15g}", number); }
    /// A count of bytes with its unit, rounded to two decimals.
    static std::string FormatSize(std::int64_t size, std::string_view space);

    /// The value of numbers joined by + - * / and parentheses; throws on anything else.
    static double Formula(std::string_view expression);
    static Vec2 GetExtendedPoint(Vec2 start, Vec2 end, float distance);
};

}  // namespace tavrelle
