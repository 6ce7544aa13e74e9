#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/FormulaExtension.h"

namespace tavrelle {

/// Odd numbers, pages and checks.
class Utility {
public:
    /// NaN counts as the least. No values at all throw.
    static float GetMaxValue(std::vector<float> values) { return Sorted(std::move(values)).back(); }
    static float GetMinValue(std::vector<float> values) { return Sorted(std::move(values)).front(); }
    template <std::same_as<float>... More>
    static float GetMaxValue(float f1, float f2, More... more) {
        return GetMaxValue(std::vector{f1, f2, more...});
    }
    template <std::same_as<float>... More>
    static float GetMinValue(float f1, float f2, More... more) {
        return GetMinValue(std::vector{f1, f2, more...});
    }

    static float CalcPageF(int num, int everyPageNum) {
        return std::ceil(static_cast<float>(num) / static_cast<float>(everyPageNum));
    }
    static int CalcPage(int num, int everyPageNum) {
        return everyPageNum > 0 ? static_cast<int>(CalcPageF(num, everyPageNum)) : 0;
    }

    static std::int64_t& seed();
    static void SetSeed(std::int64_t mSeed) { seed() = mSeed; }
    /// From `min` to `max` - 1; advances the seed.
    static int SeededRandom(int min, int max);

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    /// Whether the holder of a resident identity number is of age. A number without a valid date throws.
    static std::string GetUserState(std::string_view num);
    static bool CheckCharChinese(char16_t c) { return c >= 128; }
    /// The complaint, if there is one.
    static std::optional<std::string> CheckPhoneCn(std::string_view phone);
    static std::string GetFormatSize(std::int64_t size, std::string_view space = "") {
        return FormulaExtension::FormatSize(size, space);
    }

private:
    static std::vector<float> Sorted(std::vector<float> values);
};

}  // namespace tavrelle
