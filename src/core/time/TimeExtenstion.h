#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/Milliseconds.h"

namespace tavrelle {

/// The server-aligned clock, and durations and dates as the screens show them.
class TimeExtenstion {
public:
    /// The device's wall clock, counted from 1970-01-01 00:00 local time.
    static std::int64_t GetLocalTime(bool isReturnMS = false);
    /// Aligns the clock with the server's Unix time.
    static void SetTimeOffset(Milliseconds offsetMS);
    static std::int64_t GetNowTime(bool isReturnMS = false);
    /// `GetNowTime` in milliseconds: the "now" of every rule of the game.
    static Milliseconds Now() { return GetNowTime(true); }
    static float GetTimeOffset();
    /// By the device's calendar; 0 is Sunday.
    static int GetDayOfWeek();

    /// The time left in its largest unit; absent when the target has passed.
    static std::optional<std::string> GetTime(std::int64_t target, std::int64_t now = GetNowTime());
    static std::optional<std::string> GetTimeMS(Milliseconds target, Milliseconds now) {
        return GetTime(target / kSecond, now / kSecond);
    }
    static std::optional<std::string> GetTimeMS(Milliseconds target) { return GetTime(target / kSecond); }
    /// The two largest units that are not zero, as in 1天3小时.
    static std::string GetTimeDescSecond(std::int64_t seconds);
    static std::string GetTimeDescMs(Milliseconds ms) { return GetTimeDescSecond(ms / kSecond); }
    /// 01:40
    static std::string GetTimeFormatBySecondLow(std::int64_t seconds);
    /// 1:40
    static std::string GetTimeFormatBySecondLow2(std::int64_t seconds);
    /// 01:01:40
    static std::string GetTimeFormatBySecond(std::int64_t seconds);
    static std::string GetTimeFormatByMs(Milliseconds ms) { return GetTimeFormatBySecond(ms / kSecond); }

    static std::string GetYearMonthDay(Milliseconds ms) { return ToLocalDateTime(ms, "yyyy-MM-dd"); }
    static std::string GetLocalTime(Milliseconds ms) { return ToLocalDateTime(ms, "yyyy-MM-dd H:mm:ss"); }
    static std::string GetLocalTime2(Milliseconds ms) { return ToLocalDateTime(ms, "yyyy-MM-dd \nH:mm:ss"); }
    static std::tm ToLocalDateTime(Milliseconds ms);
    /// Patterns know y, M, d, H, h, m and s, doubled for two digits, yyyy, and ddd for the day's short name.
    static std::string ToLocalDateTime(Milliseconds ms, std::string_view pattern);
    /// `time` is in seconds on the local wall clock, as `GetLocalTime` counts them.
    static std::string TimeFormat(std::int64_t time, std::string_view pattern, bool isWeekDay = false);
    static std::string WeekDayFormat(std::string_view name);
    static std::string GetChatTimeDesc(Milliseconds ms);
};

}  // namespace tavrelle
