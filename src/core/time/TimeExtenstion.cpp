/*
 * Keeps a clock aligned with the server and turns times into display text. SetTimeOffset stores
 * how far the local wall clock is from the server's time, and GetNowTime takes that difference off
 * again. Dates are made by adding the UTC offset first and splitting the sum into calendar fields,
 * which Format then writes out by pattern. Durations are plain divisions by the units in one
 * table.
 */
#include "core/time/TimeExtenstion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include <fmt/format.h>

#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Time.h"

namespace tavrelle {

namespace {

// Local wall clock minus server time. With local 28805000 and server 5000 it is 28800000; a second
// later 28806000 minus that gives 6000.
RunLocal<Milliseconds> timeOffset;

struct Unit {
    std::int64_t seconds;
    std::string_view name;
    std::string_view shortName;
};
// Largest first: GetTime takes the first unit that fits, and GetTimeDescSecond hands each
// remainder down the list.
constexpr std::array kUnits{Unit{86400, "天", "天"}, Unit{3600, "小时", "小时"}, Unit{60, "分钟", "分"},
                            Unit{1, "秒", "秒"}};

struct WeekDay {
    std::string_view english;
    std::string_view name;
    std::string_view shortName;
};
// Sunday comes first because tm_wday, which counts from Sunday as 0, is the index.
constexpr std::array kWeek{
    WeekDay{"Sunday", "星期日", "周日"},    WeekDay{"Monday", "星期一", "周一"},   WeekDay{"Tuesday", "星期二", "周二"},
    WeekDay{"Wednesday", "星期三", "周三"}, WeekDay{"Thursday", "星期四", "周四"}, WeekDay{"Friday", "星期五", "周五"},
    WeekDay{"Saturday", "星期六", "周六"},
};

const WeekDay& DayOf(const std::tm& date) {
    return kWeek.at(static_cast<std::size_t>(date.tm_wday));
}

// Expects seconds that already include the UTC offset. gmtime_r applies no time zone, so they are
// not shifted twice.
std::tm Calendar(std::time_t wallClockSeconds) {
    std::tm date{};
    gmtime_r(&wallClockSeconds, &date);
    return date;
}

std::optional<int> FieldOf(const std::tm& date, char letter) {
    switch (letter) {
        case 'y': return date.tm_year + 1900;
        case 'M': return date.tm_mon + 1;
        case 'd': return date.tm_mday;
        case 'H': return date.tm_hour;
        // Twelve-hour clock: 0 gives 11 % 12 + 1 = 12, 12 stays 12 and 13 gives 1.
        case 'h': return (date.tm_hour + 11) % 12 + 1;
        case 'm': return date.tm_min;
        case 's': return date.tm_sec;
        default: return std::nullopt;
    }
}

std::string Format(const std::tm& date, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated. For the last run find_first_not_of returns npos, and
        // substr takes all that remains.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        const auto field = FieldOf(date, run.front());
        // Tested before the field, since d is also the letter for the day of the month.
        if (run == "ddd") {
            text += DayOf(date).shortName;
        } else if (field) {
            // The run's length is the minimum width: for March, M gives 3 and MM gives 03. Padding
            // does not shorten a number, so yy needs the remainder to turn 2024 into 24.
            text += fmt::format("{:0{}}", run == "yy" ? *field % 100 : *field, run.size());
        } else {
            text += run;
        }
    }
    return text;
}

}  // namespace

std::int64_t TimeExtenstion::GetLocalTime(bool isReturnMS) {
    const Milliseconds utc = Time::UnixMilliseconds(), local = utc + Time::UtcOffsetMilliseconds(utc);
    return isReturnMS ? local : local / kSecond;
}

void TimeExtenstion::SetTimeOffset(Milliseconds offsetMS) {
    *timeOffset = Between(offsetMS, GetLocalTime(true));
}

std::int64_t TimeExtenstion::GetNowTime(bool isReturnMS) {
    // Both operands must share a unit, so the offset is cut to seconds whenever the local clock
    // is.
    return Between(isReturnMS ? *timeOffset : *timeOffset / kSecond, GetLocalTime(isReturnMS));
}

float TimeExtenstion::GetTimeOffset() {
    return static_cast<float>(*timeOffset);
}

int TimeExtenstion::GetDayOfWeek() {
    return Calendar(GetLocalTime()).tm_wday;
}

std::optional<std::string> TimeExtenstion::GetTime(std::int64_t target, std::int64_t now) {
    const std::int64_t left = Between(now, target);
    if (left < 0) return std::nullopt;
    // The search stops short of the last unit, so seconds are the fallback and 0 left reads 0秒.
    // The division drops the rest: 5400 gives 1小时.
    const Unit& unit = *std::find_if(kUnits.begin(), kUnits.end() - 1,
                                     [left](const Unit& candidate) { return left >= candidate.seconds; });
    return fmt::format("{}{}", left / unit.seconds, unit.shortName);
}

std::string TimeExtenstion::GetTimeDescSecond(std::int64_t seconds) {
    // The loop names no unit for 0, which would leave the text empty.
    if (seconds <= 0) return fmt::format("{}秒", seconds % 60);
    std::string text;
    int named = 0;
    for (const Unit& unit : kUnits) {
        // The short circuit leaves the count alone for a unit that is zero, so 86460 skips the
        // hours and gives 1天1分钟.
        if (seconds >= unit.seconds && named++ < 2) text += fmt::format("{}{}", seconds / unit.seconds, unit.name);
        seconds %= unit.seconds;
    }
    return text;
}

std::string TimeExtenstion::GetTimeFormatBySecondLow(std::int64_t seconds) {
    // Whole hours are dropped: 3700 gives 61 % 60 = 1 and 40, so 01:40. The sign goes too, so -100
    // also reads 01:40.
    return fmt::format("{:02}:{:02}", std::abs(seconds / 60 % 60), std::abs(seconds % 60));
}

std::string TimeExtenstion::GetTimeFormatBySecondLow2(std::int64_t seconds) {
    return fmt::format("{}:{:02}", std::abs(seconds / 60 % 60), std::abs(seconds % 60));
}

std::string TimeExtenstion::GetTimeFormatBySecond(std::int64_t seconds) {
    // Hours wrap after a day: 90061 gives 25 % 24 = 1, so 01:01:01.
    return fmt::format("{:02}:{}", std::abs(seconds / 3600 % 24), GetTimeFormatBySecondLow(seconds));
}

std::tm TimeExtenstion::ToLocalDateTime(Milliseconds ms) {
    return Calendar(Later(ms, Time::UtcOffsetMilliseconds(ms)) / kSecond);
}

std::string TimeExtenstion::ToLocalDateTime(Milliseconds ms, std::string_view pattern) {
    return Format(ToLocalDateTime(ms), pattern);
}

std::string TimeExtenstion::TimeFormat(std::int64_t time, std::string_view pattern, bool isWeekDay) {
    const std::tm date = Calendar(time);
    return Format(date, pattern) + (isWeekDay ? " " + WeekDayFormat(DayOf(date).english) : "");
}

std::string TimeExtenstion::WeekDayFormat(std::string_view name) {
    // The full English name must match exactly, case included; any other name gives an empty
    // string.
    const auto day = std::ranges::find(kWeek, name, &WeekDay::english);
    return day == kWeek.end() ? "" : std::string(day->name);
}

std::string TimeExtenstion::GetChatTimeDesc(Milliseconds ms) {
    // Adding 7 keeps the difference from going negative over the week's end: Sunday 0 minus
    // Saturday 6 plus 7 is 1, yesterday.
    switch ((ToLocalDateTime(Now()).tm_wday - ToLocalDateTime(ms).tm_wday + 7) % 7) {
        case 0: return ToLocalDateTime(ms, "hh:mm:ss");
        case 1: return ToLocalDateTime(ms, "昨天 hh:mm:ss");
        case 2: return ToLocalDateTime(ms, "ddd hh:mm:ss");
        default: return ToLocalDateTime(ms, "M月dd日 hh:mm:ss");
    }
}

}  // namespace tavrelle
