#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace merrowin {

// Whether a date-time is read as UTC, as the device's local time, or as neither.
enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time of day with millisecond resolution: the wall-clock reading, counted from
// 1970-01-01 00:00 as if it were UTC, plus the kind saying how to read it. Comparisons look at the
// reading only, whatever the kind.
class DateTime {
public:
    DateTime() = default;
    // Throws std::invalid_argument for a date or time of day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromWallMilliseconds(int64_t wallMilliseconds, DateTimeKind kind);

    int64_t WallMilliseconds() const { return mWallMilliseconds; }
    DateTimeKind Kind() const { return mKind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Sunday 0 ... Saturday 6.
    int DayOfWeek() const;
    // 00:00 of the same day, same kind.
    DateTime DatePart() const;

    DateTime AddDays(int64_t days) const { return AddMilliseconds(days * 86400000); }
    DateTime AddSeconds(int64_t seconds) const { return AddMilliseconds(seconds * 1000); }
    DateTime AddMilliseconds(int64_t ms) const { return FromWallMilliseconds(mWallMilliseconds + ms, mKind); }

    std::chrono::milliseconds operator-(const DateTime& other) const {
        return std::chrono::milliseconds(mWallMilliseconds - other.mWallMilliseconds);
    }
    bool operator==(const DateTime& other) const { return mWallMilliseconds == other.mWallMilliseconds; }
    auto operator<=>(const DateTime& other) const { return mWallMilliseconds <=> other.mWallMilliseconds; }

private:
    int64_t mWallMilliseconds = 0;
    DateTimeKind mKind = DateTimeKind::Unspecified;
};

} // namespace merrowin
