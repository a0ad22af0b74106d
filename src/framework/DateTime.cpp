/*
 * Packs calendar fields into a signed count of wall-clock milliseconds from 1970-01-01 and unpacks
 * them again. The constructor checks the fields once; each getter works its field out afresh from
 * the count. Days are split off by rounding down, so readings before 1970 still get a time of day
 * from 0 to MS_PER_DAY - 1. The kind travels with the count but takes no part in the arithmetic.
 */
#include "framework/DateTime.h"

#include <stdexcept>

namespace merrowin {

namespace {

constexpr int64_t MS_PER_DAY = 86400000;

// C++ division truncates toward zero, so an inexact quotient of operands with opposite signs is
// lowered by one: -1 / 86400000 is 0 and becomes -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// For wall = -1 the day is -1, which leaves 86399999, the last millisecond of 1969-12-31.
int64_t MillisecondsOfDay(int64_t wall) {
    return wall - FloorDiv(wall, MS_PER_DAY) * MS_PER_DAY;
}

std::chrono::year_month_day Civil(int64_t wall) {
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{FloorDiv(wall, MS_PER_DAY)}}};
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : mKind(kind) {
    using namespace std::chrono;
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
                         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
                         second <= 59;
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The range check lets 30 February through; ok() rejects it.
    if (!inRange || !date.ok()) throw std::invalid_argument("the date-time does not exist");
    const int64_t days = sys_days{date}.time_since_epoch().count();
    mWallMilliseconds = days * MS_PER_DAY + ((hour * 60 + minute) * 60 + second) * int64_t{1000};
}

DateTime DateTime::FromWallMilliseconds(int64_t wallMilliseconds, DateTimeKind kind) {
    DateTime result;
    result.mWallMilliseconds = wallMilliseconds;
    result.mKind = kind;
    return result;
}

int DateTime::Year() const {
    return static_cast<int>(Civil(mWallMilliseconds).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(mWallMilliseconds).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(mWallMilliseconds).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(MillisecondsOfDay(mWallMilliseconds) / 3600000);
}
int DateTime::Minute() const {
    return static_cast<int>(MillisecondsOfDay(mWallMilliseconds) / 60000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MillisecondsOfDay(mWallMilliseconds) / 1000 % 60);
}

int DateTime::DayOfWeek() const {
    const std::chrono::sys_days day{std::chrono::days{FloorDiv(mWallMilliseconds, MS_PER_DAY)}};
    return static_cast<int>(std::chrono::weekday{day}.c_encoding());
}

DateTime DateTime::DatePart() const {
    return FromWallMilliseconds(FloorDiv(mWallMilliseconds, MS_PER_DAY) * MS_PER_DAY, mKind);
}

} // namespace merrowin
