/*
 * Turns clock readings into stamps, local dates, day keys, day and week boundaries and countdown
 * texts, and parses date texts back into stamps. Readings start at the device clock held by
 * Clock(); the game clock adds timeOffset seconds, while GetDate and IsSameDay, for instance, take
 * today's date from the device alone. Stamps are UTC seconds, so calendar arithmetic converts them
 * to local DateTime values first and returns through GetTimeStamp. The clock is shared without a
 * lock, so SetDeviceClock must not run while another thread reads it.
 */
#include "framework/TimeTool.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace merrowin {

namespace {

constexpr int64_t MS_PER_HOUR = 3600000;
constexpr int64_t MS_PER_MINUTE = 60000;

// Created on first use, so it also works during static initialization. Returns the owning pointer
// itself so that SetDeviceClock can replace it.
std::unique_ptr<DeviceClock>& Clock() {
    static std::unique_ptr<DeviceClock> clock = std::make_unique<SystemDeviceClock>();
    return clock;
}

// Rounds down where / truncates toward zero, which matters before 1970: -1500 / 1000 is -1, but
// FloorDiv gives -2.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Zone offset in milliseconds at a UTC instant given in milliseconds.
int64_t OffsetMs(int64_t utcMs) {
    return int64_t{TimeTool::GetDeviceClock().UtcOffsetSeconds(FloorDiv(utcMs, 1000))} * 1000;
}

// Local wall clock of a UTC instant in milliseconds.
DateTime ToLocal(int64_t utcMs) {
    return DateTime::FromWallMilliseconds(utcMs + OffsetMs(utcMs), DateTimeKind::Local);
}

// Device time without timeOffset; GetLocalNow adds that itself. The clock is read once, so the
// time and its zone offset belong to the same instant.
int64_t LocalNowMs() {
    const int64_t utc = TimeTool::GetDeviceClock().UtcNowMilliseconds();
    return utc + OffsetMs(utc);
}

// An integer with at least minDigits digits after its sign, as "D2" and "D1" print it.
std::string Digits(int64_t value, int minDigits) {
    std::string digits =
        std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
    // The sign is not counted as a digit: -5 with two digits gives "-05".
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// The day, hour (0-23), minute (0-59) and second (0-59) components of a duration, truncated toward zero.
struct Components {
    int64_t days, hours, minutes, seconds;
};
Components Split(int64_t ms) {
    // Only days is a total; the rest are remainders, so 90061000 ms splits into 1, 1, 1 and 1. A
    // negative duration gives components that are negative or zero.
    return {ms / TimeTool::MS_PER_DAY, ms / MS_PER_HOUR % 24, ms / MS_PER_MINUTE % 60, ms / 1000 % 60};
}

std::string DayKey(const DateTime& t) {
    return Digits(t.Year(), 4) + "-" + Digits(t.Month(), 2) + "-" + Digits(t.Day(), 2);
}

// Seconds left from the game clock to the next local midnight, and that midnight.
std::pair<int64_t, DateTime> UntilNextMidnight() {
    const DateTime now = TimeTool::UnixTimeStampToDateTime(TimeTool::GetCurTimeStamp());
    // Adding the day before cutting off the time means that exactly at midnight the answer is the
    // following midnight, a full day away.
    const DateTime next = now.AddDays(1).DatePart();
    return {(next - now).count() / 1000, next};
}

// Offset of the device's zone at a stamp, in seconds. The day boundaries below use the real offset:
// one rounded to whole hours would put local midnight at 00:30 in a UTC+5:30 zone.
int64_t LocalOffsetAt(int64_t stamp) {
    return TimeTool::GetDeviceClock().UtcOffsetSeconds(stamp);
}

// Seconds left to an end stamp, clamped at 0. The value goes through a 32-bit float, as the countdowns
// always have, so beyond 2^24 seconds it is rounded.
int64_t RemainingUntil(int64_t endTime) {
    int64_t remaining = endTime - TimeTool::GetCurTimeStamp();
    if (remaining < 0) remaining = 0;
    // A float holds 24 significant bits, so 16777217 comes back as 16777216.
    return static_cast<int64_t>(static_cast<float>(remaining));
}

int32_t ToInt32Saturated(double value) {
    // Converting NaN or an out-of-range double to an integer is undefined, so these cases are
    // settled before the cast.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

[[noreturn]] void FailDate(std::string_view text) {
    throw DateFormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

// Reads a date-time text with a cursor; every failure is a DateFormatError naming the whole text.
class DateTextReader {
public:
    explicit DateTextReader(std::string_view text) : mText(text) {}

    bool AtEnd() const { return mPos == mText.size(); }
    // The '\0' at the end matches no digit or separator, which lets Number and Accept run without
    // their own end test. Accept must not be asked for '\0', or the cursor would move past the
    // text.
    char Peek() const { return AtEnd() ? '\0' : mText[mPos]; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++mPos;
        return true;
    }
    void Expect(char c) {
        if (!Accept(c)) Fail();
    }
    void SkipSpaces() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(mText[mPos])))
            ++mPos;
    }
    // A run of minDigits to maxDigits decimal digits.
    int Number(int minDigits, int maxDigits, int* digitCount = nullptr) {
        int value = 0, count = 0;
        // Stops at maxDigits and leaves further digits for the next read: with a maximum of 2,
        // "123" yields 12, and a following Expect(':') fails on the 3.
        while (count < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (mText[mPos++] - '0');
            ++count;
        }
        if (count < minDigits) Fail();
        if (digitCount) *digitCount = count;
        return value;
    }
    bool AcceptWord(std::string_view word) {
        if (mText.size() - mPos < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            // Only the text is upper-cased, so word must be given in capitals. The cursor stays
            // put on a mismatch, so another word can be tried.
            if (std::toupper(static_cast<unsigned char>(mText[mPos + i])) != word[i]) return false;
        }
        mPos += word.size();
        return true;
    }
    // The reader checks digit counts only; impossible values are left to the DateTime constructor,
    // whose invalid_argument becomes a DateFormatError here.
    DateTime Make(int year, int month, int day, int hour, int minute, int second) const {
        try {
            return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
        } catch (const std::invalid_argument&) {
            Fail();
        }
    }
    [[noreturn]] void Fail() const { FailDate(mText); }

private:
    std::string_view mText;
    size_t mPos = 0;
};

DateTime ParseGeneralDateTime(std::string_view text) {
    DateTextReader in(text);
    in.SkipSpaces();
    int firstDigits = 0;
    // The length of the first digit run picks the layout: "2024-3-5" starts with four digits,
    // "3/5/2024" with one.
    const int first = in.Number(1, 4, &firstDigits);
    int year, month, day;
    if (firstDigits == 4) { // yyyy-M-d or yyyy/M/d
        const char sep = in.Peek();
        if (sep != '-' && sep != '/') in.Fail();
        // Both separators must be the same, so "2024-3/5" is rejected.
        in.Expect(sep);
        year = first;
        month = in.Number(1, 2);
        in.Expect(sep);
        day = in.Number(1, 2);
    } else { // M/d/yyyy
        if (firstDigits > 2) in.Fail();
        month = first;
        in.Expect('/');
        day = in.Number(1, 2);
        in.Expect('/');
        year = in.Number(4, 4);
    }
    int hour = 0, minute = 0, second = 0;
    if (!in.Accept('T')) in.SkipSpaces();
    // A date alone is valid and means 00:00:00.
    if (!in.AtEnd()) {
        hour = in.Number(1, 2);
        in.Expect(':');
        minute = in.Number(2, 2);
        if (in.Accept(':')) second = in.Number(2, 2);
        in.SkipSpaces();
        const bool am = in.AcceptWord("AM");
        const bool pm = !am && in.AcceptWord("PM");
        if (am || pm) {
            if (hour < 1 || hour > 12) in.Fail();
            // The remainder turns 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12,
            // 1 PM is 13.
            hour = hour % 12 + (pm ? 12 : 0);
        }
        in.SkipSpaces();
    }
    if (!in.AtEnd()) in.Fail();
    return in.Make(year, month, day, hour, minute, second);
}

// The strict form: every field is zero-padded, the seconds are required, and neither outer spaces
// nor AM/PM are accepted.
DateTime ParseExactDateTime(std::string_view text) {
    DateTextReader in(text);
    const int year = in.Number(4, 4);
    in.Expect('-');
    const int month = in.Number(2, 2);
    in.Expect('-');
    const int day = in.Number(2, 2);
    in.Expect(' ');
    const int hour = in.Number(2, 2);
    in.Expect(':');
    const int minute = in.Number(2, 2);
    in.Expect(':');
    const int second = in.Number(2, 2);
    if (!in.AtEnd()) in.Fail();
    return in.Make(year, month, day, hour, minute, second);
}

} // namespace

// --- Date ---

int32_t TimeTool::Date::GetHashCode() const {
    // Unsigned, so the multiplications wrap around instead of overflowing.
    uint32_t hash = static_cast<uint32_t>(Year) * 397u;
    hash = (hash ^ static_cast<uint32_t>(Month)) * 397u;
    return static_cast<int32_t>(hash ^ static_cast<uint32_t>(Day));
}

bool TimeTool::Date::operator>(const Date& other) const {
    if (Year != other.Year) return Year > other.Year;
    if (Month != other.Month) return Month > other.Month;
    return Day > other.Day;
}

std::string TimeTool::Date::ToString() const {
    return std::to_string(Year) + "-" + std::to_string(Month) + "-" + std::to_string(Day);
}

std::string TimeTool::Date::ToStringWithDot() const {
    return std::to_string(Year) + "." + std::to_string(Month) + "." + std::to_string(Day);
}

// 5 March 2024 gives "20240305", the layout ParseString reads; the year itself is not padded.
std::string TimeTool::Date::ToStringPad0() const {
    auto pad = [](int value) {
        std::string text = std::to_string(value);
        return text.size() < 2 ? "0" + text : text;
    };
    return std::to_string(Year) + pad(Month) + pad(Day);
}

// --- clock ---

std::unique_ptr<DeviceClock> TimeTool::SetDeviceClock(std::unique_ptr<DeviceClock> clock) {
    // The old clock is moved out before the slot is refilled, and the caller then owns it.
    // References from GetDeviceClock point into that old clock and die with it. Passing null
    // restores the system clock.
    std::unique_ptr<DeviceClock> previous = std::move(Clock());
    Clock() = clock ? std::move(clock) : std::make_unique<SystemDeviceClock>();
    return previous;
}

const DeviceClock& TimeTool::GetDeviceClock() {
    return *Clock();
}

int64_t TimeTool::GetCurTimeStamp() {
    return GetDeviceClock().UtcNowMilliseconds() / 1000 + timeOffset;
}

int64_t TimeTool::GetCurLocalTimeStamp() {
    // The same UTC stamp as GetCurTimeStamp; no zone offset is added.
    return GetCurTimeStamp();
}

int64_t TimeTool::GetCurTimeStampFromMilliseconds() {
    return GetDeviceClock().UtcNowMilliseconds();
}

DateTime TimeTool::GetLocalNow() {
    return DateTime::FromWallMilliseconds(LocalNowMs() + int64_t{timeOffset} * 1000, DateTimeKind::Local);
}

int TimeTool::GetYear() {
    return GetLocalNow().Year();
}
int TimeTool::GetMonth() {
    return GetLocalNow().Month();
}
int TimeTool::GetDay() {
    return GetLocalNow().Day();
}
int TimeTool::GetLocalNowHour() {
    return GetLocalNow().Hour();
}
int TimeTool::GetLocalNowIndexInWeek() {
    // DayOfWeek counts from Sunday as 0; this shifts it to Monday 0 through Sunday 6.
    return (GetLocalNow().DayOfWeek() + 6) % 7;
}

TimeTool::Date TimeTool::GetDate() {
    const DateTime now = DateTime::FromWallMilliseconds(LocalNowMs(), DateTimeKind::Local);
    return Date(now.Year(), now.Month(), now.Day());
}

int64_t TimeTool::GetCurLocalUnixDays() {
    return GetCurTimeStamp() / SEC_PER_DAY;
}

int32_t TimeTool::GetTimeZoneInteger() {
    const int64_t utc = GetDeviceClock().UtcNowMilliseconds();
    // Division drops part hours toward zero: UTC+5:30 gives 5, UTC-3:30 gives -3.
    return static_cast<int32_t>(OffsetMs(utc) / MS_PER_HOUR);
}

// --- day keys ---

std::string TimeTool::GetLocalTodayKey() {
    return DayKey(GetLocalNow());
}

std::string TimeTool::GetNewLocalTodayKey() {
    return GetLocalTodayKey();
}

std::string TimeTool::GetTodayKey() {
    // Names the UTC calendar day, so near midnight the key can differ from GetLocalTodayKey.
    const int64_t utc = GetDeviceClock().UtcNowMilliseconds() + int64_t{timeOffset} * 1000;
    return DayKey(DateTime::FromWallMilliseconds(utc, DateTimeKind::Utc));
}

// --- conversions ---

DateTime TimeTool::UnixTimeStampToDateTime(int64_t stamp) {
    return ToLocal(stamp * 1000);
}

DateTime TimeTool::StampToDateTime(int64_t stamp) {
    // Uses the zone offset of stamp 0 for every stamp, whereas UnixTimeStampToDateTime uses the
    // offset at the stamp itself, so the two differ when the zone's offset has changed.
    return ToLocal(0).AddSeconds(stamp);
}

int64_t TimeTool::GetTimeStamp(const DateTime& dateTime) {
    const int64_t wall = dateTime.WallMilliseconds();
    if (dateTime.Kind() == DateTimeKind::Utc) return wall / 1000;
    // The clock converts whole seconds, so the milliseconds are split off and added back. Rounding
    // down keeps that remainder at 0 to 999: -1500 splits into -2 s and 500 ms.
    const int64_t wallSeconds = FloorDiv(wall, 1000);
    const int64_t utcMs =
        GetDeviceClock().LocalToUtcSeconds(wallSeconds) * 1000 + (wall - wallSeconds * 1000);
    return utcMs / 1000;
}

int64_t TimeTool::GetTimeStampUnixDays(const DateTime& dateTime) {
    return GetTimeStamp(dateTime) / 86400;
}

int32_t TimeTool::GetLocalTimeStampDays(const DateTime& dateTime) {
    // Counts days of the wall clock as it stands, with no conversion to UTC, unlike
    // GetTimeStampUnixDays.
    return static_cast<int32_t>(dateTime.WallMilliseconds() / MS_PER_DAY);
}

int64_t TimeTool::ConvertDateStringToTimeStamp(std::string_view text) {
    return GetTimeStamp(ParseGeneralDateTime(text));
}

int64_t TimeTool::ConvertDateStringToTimeStampForABTest(std::string_view text) {
    return GetTimeStamp(ParseExactDateTime(text));
}

std::optional<TimeTool::Date> TimeTool::ParseString(std::string_view text) {
    // Short text means no date, but a non-digit among the first eight characters throws. Anything
    // after them is ignored.
    if (text.size() < 8) return std::nullopt;
    for (size_t i = 0; i < 8; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            throw DateFormatError("Input string '" + std::string(text) + "' was not in a correct format.");
        }
    }
    auto number = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    return Date(number(0, 4), number(4, 2), number(6, 2));
}

int TimeTool::GetDays(int year, int month) {
    // Checked before the month is cast to unsigned, where a negative value would turn into a large
    // one.
    if (month < 1 || month > 12 || year < 1 || year > 9999) {
        throw std::invalid_argument("year or month out of range");
    }
    using namespace std::chrono;
    // The calendar resolves leap years: February 2024 gives 29.
    const year_month_day_last last{std::chrono::year{year} /
                                   std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int TimeTool::GetWeekDay(int year, int month, int day) {
    return DateTime(year, month, day).DayOfWeek();
}

// --- day and week arithmetic ---

bool TimeTool::SpanADay(int64_t pre, int64_t back) {
    const int64_t sinceMidnight = (pre + LocalOffsetAt(pre)) % SEC_PER_DAY;
    // Seconds from the local midnight before pre up to back. From 23:00 to 01:00 that is 7200 +
    // 82800 = 90000, so a day was crossed; landing exactly on midnight does not count.
    return (back - pre) + sinceMidnight > SEC_PER_DAY;
}

bool TimeTool::SpanADayAt4(int64_t pre, int64_t back) {
    const int64_t tz = LocalOffsetAt(back);
    // Rounds local time down to midnight, goes back to UTC and adds four hours: 04:00 local time
    // on the day of back.
    const int64_t b4 = (back + tz) / SEC_PER_DAY * SEC_PER_DAY - tz + 14400;
    return b4 < back && pre < b4;
}

bool TimeTool::SpanASunday(int64_t preTS, int64_t backTS) {
    // On a Sunday by the game clock the answer is false whatever the two stamps are.
    if (UnixTimeStampToDateTime(GetCurTimeStamp()).DayOfWeek() == 0) return false;
    // Walking day by day from local(pre) while before local(back), is any step a Sunday?
    const DateTime from = UnixTimeStampToDateTime(preTS);
    // Zero days when from is itself a Sunday, four when it is a Wednesday. AddDays moves whole
    // days, so the comparison below keeps from's time of day.
    const DateTime firstSunday = from.AddDays((7 - from.DayOfWeek()) % 7);
    return firstSunday < UnixTimeStampToDateTime(backTS);
}

bool TimeTool::IsSameDay(int64_t stamp) {
    const DateTime now = DateTime::FromWallMilliseconds(LocalNowMs(), DateTimeKind::Local);
    return StampToDateTime(stamp).DatePart() == now.DatePart();
}

int64_t TimeTool::GetTodayEnd() {
    return GetTimeStamp(UntilNextMidnight().second);
}

int64_t TimeTool::GetRemainingSecondsToday() {
    return UntilNextMidnight().first;
}

std::pair<DateTime, DateTime> TimeTool::GetWeekRange(const DateTime& dateTime) {
    const int dayOfWeek = dateTime.DayOfWeek();
    // Weeks start on Monday, so a Sunday belongs to the week begun six days earlier.
    const int back = dayOfWeek == 0 ? 6 : dayOfWeek - 1;
    const DateTime start = dateTime.DatePart().AddDays(-back);
    // Ends on Sunday at 23:59:59, 604799 seconds after the start, so the end is inclusive.
    return {start, start.AddSeconds(6 * SEC_PER_DAY + 23 * 3600 + 59 * 60 + 59)};
}

int64_t TimeTool::GetWeekLastDay(int64_t stamp) {
    const DateTime day = UnixTimeStampToDateTime(stamp).DatePart();
    const int dayOfWeek = day.DayOfWeek();
    // The midnight that opens the next Monday: one day on from a Sunday, two from a Saturday,
    // seven from a Monday.
    return GetTimeStamp(day.AddDays(dayOfWeek == 0 ? 1 : 8 - dayOfWeek));
}

int32_t TimeTool::ComputeDiffDaysFromTimeStamp(int64_t ts1, int64_t ts2) {
    const auto span = UnixTimeStampToDateTime(ts2) - UnixTimeStampToDateTime(ts1);
    // Part days round up toward positive infinity: 25 hours give 2, while -25 hours give -1.
    return ToInt32Saturated(std::ceil(static_cast<double>(span.count()) / MS_PER_DAY));
}

int32_t TimeTool::ComputeDiffHoursFromTimeStamp(int64_t ts1, int64_t ts2) {
    const auto span = UnixTimeStampToDateTime(ts2) - UnixTimeStampToDateTime(ts1);
    return ToInt32Saturated(std::ceil(static_cast<double>(span.count()) / MS_PER_HOUR));
}

int64_t TimeTool::ComputeDiffSecsFromTimeStamp(int64_t ts1, int64_t ts2) {
    const auto span = UnixTimeStampToDateTime(ts2) - UnixTimeStampToDateTime(ts1);
    // Clamped to the 32-bit range even though the return type is wider.
    return ToInt32Saturated(std::ceil(static_cast<double>(span.count()) / 1000));
}

// --- countdown texts ---

std::string TimeTool::FormatDHorHMorMS(int64_t seconds) {
    const Components c = Split(seconds * 1000);
    // Coarser units for longer spans: 90000 gives "1d 01h", 3661 gives "1:01:01" and 75 gives
    // "01:15".
    if (seconds > SEC_PER_DAY) return Digits(c.days, 1) + "d " + Digits(c.hours, 2) + "h";
    if (seconds > 3600) return Digits(c.hours, 1) + ":" + Digits(c.minutes, 2) + ":" + Digits(c.seconds, 2);
    return Digits(c.minutes, 2) + ":" + Digits(c.seconds, 2);
}

std::string TimeTool::FormatMS2HMS(int64_t ms) {
    const Components c = Split(ms);
    // Hours are the remainder within a day, so longer spans need FormatDH, as in
    // GetTimerFromEndTime.
    return Digits(c.hours, 2) + ":" + Digits(c.minutes, 2) + ":" + Digits(c.seconds, 2);
}

std::string TimeTool::FormatMS2HM(int64_t ms) {
    const Components c = Split(ms);
    // Seconds are cut off, not rounded: 119 seconds show as "00:01".
    return Digits(c.hours, 2) + ":" + Digits(c.minutes, 2);
}

std::string TimeTool::FormatMS2MS(int64_t ms) {
    const Components c = Split(ms);
    // Minutes are the remainder within an hour; whole hours are not shown.
    return Digits(c.minutes, 2) + ":" + Digits(c.seconds, 2);
}

std::string TimeTool::FormatDH(int64_t ms) {
    const Components c = Split(ms);
    return Digits(c.days, 1) + "d " + Digits(c.hours, 2) + "h";
}

std::string TimeTool::FormatDH(std::chrono::milliseconds span) {
    return FormatDH(span.count());
}

std::string TimeTool::Format2HM(std::chrono::milliseconds span) {
    return FormatMS2HM(span.count());
}

std::string TimeTool::GetTimerFromEndTime(int64_t endTime) {
    // Already clamped at 0, so a passed end time shows "00:00:00" rather than a negative text.
    const int64_t remaining = RemainingUntil(endTime);
    return remaining <= SEC_PER_DAY ? FormatMS2HMS(remaining * 1000) : FormatDH(remaining * 1000);
}

std::string TimeTool::GetActivityTimerFromEndTime(int64_t endTime) {
    const int64_t remaining = RemainingUntil(endTime);
    return remaining <= SEC_PER_DAY ? FormatMS2HM(remaining * 1000) : FormatDH(remaining * 1000);
}

std::string TimeTool::GetTimerFromTodayEnd() {
    return FormatMS2HMS(GetRemainingSecondsToday() * 1000);
}

std::string TimeTool::GetTimerFrom4ClockEnd() {
    const int64_t now = GetCurTimeStamp();
    const int64_t sinceMidnight = (now + LocalOffsetAt(now)) % SEC_PER_DAY;
    const int64_t today4 = now - sinceMidnight + 14400;
    // Once 04:00 has passed, the target is 04:00 tomorrow, 28 hours after today's midnight. At
    // 05:00 that leaves 100800 - 18000 = 82800 seconds, shown as "23:00:00".
    const int64_t remaining = now < today4 ? today4 - now : 28 * 3600 - sinceMidnight;
    return FormatMS2HMS(remaining * 1000);
}

} // namespace merrowin
