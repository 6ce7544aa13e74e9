#include "core/toolkit/Utility.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <stdexcept>

#include "core/data/ListExtension.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

using namespace std::chrono;

constexpr std::size_t kPhoneLength = 11;
constexpr std::size_t kOldIdLength = 15, kIdLength = 18, kBirthDateAt = 6;
constexpr years kAgeOfMajority(18);

/// Absent for a number of neither length.
std::optional<year_month_day> BirthDate(std::string_view num) {
    if (num.size() != kOldIdLength && num.size() != kIdLength) return std::nullopt;
    const std::string_view digits = num.substr(kBirthDateAt, num.size() == kIdLength ? 8 : 6);
    unsigned value = 0;
    const bool isNumber = std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end();
    int birthYear = static_cast<int>(value / 10000);
    if (num.size() == kOldIdLength) birthYear += birthYear < 30 ? 2000 : 1900;
    const year_month_day date{year(birthYear), month(value / 100 % 100), day(value % 100)};
    if (!isNumber || !date.ok()) throw std::invalid_argument("the identity number holds no date");
    return date;
}

}  // namespace

std::int64_t& Utility::seed() {
    static RunLocal<std::int64_t> value;
    return *value;
}

int Utility::SeededRandom(int min, int max) {
    seed() = ListExtension::NextSeed(seed());
    return static_cast<int>(static_cast<float>(seed()) / ListExtension::kSeedModulus * static_cast<float>(max - min) +
                            static_cast<float>(min));
}

std::string Utility::GetUserState(std::string_view num) {
    if (num.empty()) return {};
    const auto birth = BirthDate(num);
    const year_month_day today{sys_days(floor<days>(seconds(TimeExtenstion::GetLocalTime())))};
    return !birth || today >= *birth + kAgeOfMajority ? "已成年，未纳入防沉迷系统" : "未成年，纳入防沉迷系统";
}

std::optional<std::string> Utility::CheckPhoneCn(std::string_view phone) {
    if (StringExtension::Length(phone) == kPhoneLength) return std::nullopt;
    return "手机号必须是11位";
}

std::vector<float> Utility::Sorted(std::vector<float> values) {
    if (values.empty()) throw std::invalid_argument("there are no values");
    std::ranges::sort(values, [](float a, float b) { return std::isnan(a) ? !std::isnan(b) : a < b; });
    return values;
}

}  // namespace tavrelle
