#pragma once

#include "framework/DateTime.h"
#include "framework/DeviceClock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace merrowin {

// A date-time text that cannot be read.
class DateFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game clock. Every timer, cool-down and daily rule reads the time through here, so that one
// debug shift (timeOffset) moves the whole game in time. Stamps are seconds since 1970-01-01 00:00 UTC.
// Texts follow "en-US" conventions.
class TimeTool {
public:
    static constexpr int64_t MS_PER_DAY = 86400000;
    static constexpr int64_t SEC_PER_DAY = 86400;

    // Debug shift in seconds added by most reads; the player's record sets it at load and on change.
    static inline int32_t timeOffset = 0;

    // A plain year-month-day value.
    class Date {
    public:
        int Year = 0;
        int Month = 0;
        int Day = 0;

        Date() = default;
        Date(int year, int month, int day) : Year(year), Month(month), Day(day) {}

        bool Equals(const Date& other) const { return *this == other; }
        // A missing date is never equal.
        bool Equals(const std::optional<Date>& other) const { return other.has_value() && Equals(*other); }
        int32_t GetHashCode() const;
        bool operator==(const Date& other) const = default;
        bool operator>(const Date& other) const;
        bool operator<(const Date& other) const { return !(*this > other) && !(*this == other); }

        std::string ToString() const;
        std::string ToStringWithDot() const;
        std::string ToStringPad0() const;
    };

    // Installs the device clock and zone (nullptr: the system's) and returns the previous one.
    static std::unique_ptr<DeviceClock> SetDeviceClock(std::unique_ptr<DeviceClock> clock);
    static const DeviceClock& GetDeviceClock();

    // Clock reads.
    static int64_t GetCurTimeStamp();
    static int64_t GetCurLocalTimeStamp();
    static int64_t GetCurTimeStampFromMilliseconds();
    static DateTime GetLocalNow();
    static int GetYear();
    static int GetMonth();
    static int GetDay();
    static int GetLocalNowHour();
    // Monday 0 ... Sunday 6.
    static int GetLocalNowIndexInWeek();
    static Date GetDate();
    static int64_t GetCurLocalUnixDays();
    static int32_t GetTimeZoneInteger();

    // Day keys, "yyyy-MM-dd".
    static std::string GetLocalTodayKey();
    static std::string GetNewLocalTodayKey();
    static std::string GetTodayKey();

    // Conversions.
    static DateTime UnixTimeStampToDateTime(int64_t stamp);
    static DateTime StampToDateTime(int64_t stamp);
    static int64_t GetTimeStamp(const DateTime& dateTime);
    static int64_t GetTimeStampUnixDays(const DateTime& dateTime);
    static int32_t GetLocalTimeStampDays(const DateTime& dateTime);
    // Accepts "M/d/yyyy", "yyyy-M-d" or "yyyy/M/d", optionally followed (after a space or "T") by
    // "H:mm" or "H:mm:ss" and an optional "AM"/"PM". Throws DateFormatError.
    static int64_t ConvertDateStringToTimeStamp(std::string_view text);
    // Exactly "yyyy-MM-dd HH:mm:ss". Throws DateFormatError.
    static int64_t ConvertDateStringToTimeStampForABTest(std::string_view text);
    // yyyyMMdd; missing for a text shorter than 8 characters; DateFormatError for non-digits.
    static std::optional<Date> ParseString(std::string_view text);
    static int GetDays(int year, int month);
    // Sunday 0 ... Saturday 6.
    static int GetWeekDay(int year, int month, int day = 1);

    // Day and week arithmetic.
    static bool SpanADay(int64_t pre, int64_t back);
    static bool SpanADayAt4(int64_t pre, int64_t back);
    static bool SpanASunday(int64_t preTS, int64_t backTS);
    static bool IsSameDay(int64_t stamp);
    static int64_t GetTodayEnd();
    static int64_t GetRemainingSecondsToday();
    static std::pair<DateTime, DateTime> GetWeekRange(const DateTime& dateTime);
    static int64_t GetWeekLastDay(int64_t stamp);
    static int32_t ComputeDiffDaysFromTimeStamp(int64_t ts1, int64_t ts2);
    static int32_t ComputeDiffHoursFromTimeStamp(int64_t ts1, int64_t ts2);
    static int64_t ComputeDiffSecsFromTimeStamp(int64_t ts1, int64_t ts2);

    // Countdown texts.
    static std::string FormatDHorHMorMS(int64_t seconds);
    static std::string FormatMS2HMS(int64_t ms);
    static std::string FormatMS2HM(int64_t ms);
    static std::string FormatMS2MS(int64_t ms);
    static std::string FormatDH(int64_t ms);
    static std::string FormatDH(std::chrono::milliseconds span);
    static std::string Format2HM(std::chrono::milliseconds span);
    static std::string GetTimerFromEndTime(int64_t endTime);
    static std::string GetActivityTimerFromEndTime(int64_t endTime);
    static std::string GetTimerFromTodayEnd();
    static std::string GetTimerFrom4ClockEnd();
};

} // namespace merrowin
