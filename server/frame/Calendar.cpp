/*
 * Finds the turns of the game's day with the C library's local time, so the machine's time zone
 * decides.
 */
#include "server/frame/Calendar.h"

#include <ctime>

namespace tavrelle::server {

namespace {

constexpr int kTurningHour = 6;
constexpr int kMonday = 1;

std::tm Local(Milliseconds moment) {
    const std::time_t seconds = moment / kSecond;
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

}  // namespace

Milliseconds Calendar::NextDay(Milliseconds now) {
    std::tm date = Local(now);
    // At exactly 06:00 the next day is meant. A day past the month's end is fine, as mktime
    // carries it: 31 January 07:00 gives 1 February 06:00.
    if (date.tm_hour >= kTurningHour) ++date.tm_mday;
    date.tm_hour = kTurningHour;
    date.tm_min = date.tm_sec = 0;
    // Lets mktime find out whether summer time holds then.
    date.tm_isdst = -1;
    return std::mktime(&date) * kSecond;
}

Milliseconds Calendar::NextMonday(Milliseconds now) {
    Milliseconds turn = NextDay(now);
    while (DayOfWeek(turn) != kMonday) turn = NextDay(turn);
    return turn;
}

int Calendar::DayOfWeek(Milliseconds now) {
    return Local(now).tm_wday;
}

}  // namespace tavrelle::server
