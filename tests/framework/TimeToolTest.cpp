/*
 * Checks TimeTool's clock reads, countdown texts, day and week boundaries, conversions and date
 * parsing against fixed instants. The fixture replaces the process-wide device clock and resets
 * timeOffset, and Pin sets a new instant and zone whenever a test needs one. Utc and Local turn
 * calendar readings into stamps in seconds, so expectations can be written as dates.
 * TimeTool::Date is tested without the fixture, since those cases read no clock.
 */
#include "framework/TimeTool.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

using namespace merrowin;

namespace {

constexpr int32_t HOUR = 3600;
// 19800 seconds. A half-hour zone exposes code that works in whole hours.
constexpr int32_t UTC_PLUS_0530 = 5 * HOUR + 30 * 60;

// Stamp of a UTC wall-clock reading.
int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second).WallMilliseconds() / 1000;
}

// Stamp of a wall-clock reading in a zone of a fixed offset.
int64_t Local(int32_t offset, int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // A zone ahead of UTC reaches a given reading earlier, so the offset is subtracted: 10:00 at
    // UTC+8 is 02:00 UTC.
    return Utc(year, month, day, hour, minute, second) - offset;
}

// Pins the game clock: a manual device clock, a zone and timeOffset 0, restored afterwards.
class TimeToolTest : public ::testing::Test {
protected:
    void Pin(int64_t utcStamp, int32_t zoneOffset) {
        // Stamps are in seconds while the device clock counts milliseconds. Only the clock and
        // zone are replaced; timeOffset keeps its value.
        auto clock = std::make_unique<ManualDeviceClock>(utcStamp * 1000, zoneOffset);
        mClock = clock.get();
        TimeTool::SetDeviceClock(std::move(clock));
    }
    void SetUp() override {
        // Must come before Pin, which discards the clock that SetDeviceClock hands back; the
        // original would be lost and TearDown could not restore it.
        mPrevious = TimeTool::SetDeviceClock(nullptr);
        Pin(Utc(2024, 3, 6, 12), 0); // a Wednesday
        TimeTool::timeOffset = 0;
    }
    void TearDown() override {
        // timeOffset and the device clock are static state shared by all tests in the process, so
        // a value left here would shift later ones.
        TimeTool::timeOffset = 0;
        TimeTool::SetDeviceClock(std::move(mPrevious));
    }

    ManualDeviceClock* mClock = nullptr;

private:
    std::unique_ptr<DeviceClock> mPrevious;
};

// A zone at UTC+1 that moved to UTC+2 for good on 2000-01-01, to tell rules "then" from rules "now".
class ChangedZoneClock final : public DeviceClock {
public:
    int64_t UtcNowMilliseconds() const override { return Utc(2024, 6, 1) * 1000; }
    // The answer depends on the instant asked about and not on the current time: 3600 for a date
    // in 1990, 7200 for one in 2024.
    int32_t UtcOffsetSeconds(int64_t utcSeconds) const override {
        return utcSeconds < Utc(2000, 1, 1) ? HOUR : 2 * HOUR;
    }
};

} // namespace

TEST_F(TimeToolTest, TimeOffsetMovesTheGameClockButNotTheRawReads) {
    // Half an hour before midnight, so the one-hour offset below changes the day as well as the
    // hour. With the zone at 0, local and UTC reads must agree.
    Pin(Utc(2024, 3, 6, 23, 30), 0);
    const int64_t stamp = TimeTool::GetCurTimeStamp();
    const int64_t ms = TimeTool::GetCurTimeStampFromMilliseconds();
    TimeTool::timeOffset = 3600;
    EXPECT_EQ(TimeTool::GetCurTimeStamp(), stamp + 3600);
    EXPECT_EQ(TimeTool::GetCurLocalTimeStamp(), stamp + 3600);
    EXPECT_EQ(TimeTool::GetLocalNow().Day(), 7);
    EXPECT_EQ(TimeTool::GetLocalNowHour(), 0);
    EXPECT_EQ(TimeTool::GetLocalTodayKey(), "2024-03-07");
    EXPECT_EQ(TimeTool::GetTodayKey(), "2024-03-07");
    // The millisecond stamp and GetDate ignore timeOffset: they still give the reading taken
    // before it was set and 6 March.
    EXPECT_EQ(TimeTool::GetCurTimeStampFromMilliseconds(), ms);
    EXPECT_EQ(TimeTool::GetDate(), TimeTool::Date(2024, 3, 6));
    EXPECT_EQ(TimeTool::GetCurLocalUnixDays(), (stamp + 3600) / 86400);
}

TEST_F(TimeToolTest, LocalReadsFollowTheZone) {
    // 20:15 UTC on Sunday 10 March is already Monday 11 March in UTC+8 and at UTC+5:30.
    struct Case {
        int32_t offset;
        std::string localKey;
        int hour, indexInWeek, zoneInteger;
    };
    // The week index counts from Monday as 0 to Sunday as 6. The zone integer drops the half hour
    // toward zero, so +5:30 gives 5 and -3:30 gives -3, not -4. At -3:30 the local time is 16:45,
    // hence hour 16.
    const Case cases[] = {
        {0, "2024-03-10", 20, 6, 0},
        {8 * HOUR, "2024-03-11", 4, 0, 8},
        {UTC_PLUS_0530, "2024-03-11", 1, 0, 5},
        {-5 * HOUR, "2024-03-10", 15, 6, -5},
        {-(3 * HOUR + 30 * 60), "2024-03-10", 16, 6, -3},
    };
    for (const Case& c : cases) {
        Pin(Utc(2024, 3, 10, 20, 15), c.offset);
        EXPECT_EQ(TimeTool::GetLocalTodayKey(), c.localKey) << c.offset;
        EXPECT_EQ(TimeTool::GetNewLocalTodayKey(), c.localKey) << c.offset;
        // This key follows the UTC date, so it is the same in each zone while the local keys
        // differ.
        EXPECT_EQ(TimeTool::GetTodayKey(), "2024-03-10") << c.offset;
        EXPECT_EQ(TimeTool::GetLocalNowHour(), c.hour) << c.offset;
        EXPECT_EQ(TimeTool::GetLocalNowIndexInWeek(), c.indexInWeek) << c.offset;
        EXPECT_EQ(TimeTool::GetTimeZoneInteger(), c.zoneInteger) << c.offset;
    }
}

TEST_F(TimeToolTest, CountdownTexts) {
    struct Case {
        std::string text, expected;
    };
    // The limits are exclusive: exactly 86400 seconds still takes the hour form and shows 0:00:00,
    // and exactly 3600 takes the minute form and shows 00:00. A negative count keeps its sign in
    // both parts, so -61 becomes -01:-01. The forms without a day field drop whole days: 90061000
    // ms is 1 day, 1 hour, 1 minute and 1 second, shown as 01:01:01. FormatMS2MS likewise drops
    // the hour of 3725000 ms, which is 1:02:05.
    const Case cases[] = {
        {TimeTool::FormatDHorHMorMS(90061), "1d 01h"},
        {TimeTool::FormatDHorHMorMS(86400), "0:00:00"},
        {TimeTool::FormatDHorHMorMS(3661), "1:01:01"},
        {TimeTool::FormatDHorHMorMS(3600), "00:00"},
        {TimeTool::FormatDHorHMorMS(59), "00:59"},
        {TimeTool::FormatDHorHMorMS(-61), "-01:-01"},
        {TimeTool::FormatDHorHMorMS(1000000), "11d 13h"},
        {TimeTool::FormatMS2HMS(90061000), "01:01:01"},
        {TimeTool::FormatMS2HMS(36000999), "10:00:00"},
        {TimeTool::FormatMS2HM(90061000), "01:01"},
        {TimeTool::FormatMS2MS(3725000), "02:05"},
        {TimeTool::FormatDH(int64_t{90061000}), "1d 01h"},
        {TimeTool::FormatDH(int64_t{3600000}), "0d 01h"},
        {TimeTool::FormatDH(std::chrono::hours(49)), "2d 01h"},
        {TimeTool::Format2HM(std::chrono::minutes(25 * 60 + 7)), "01:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST_F(TimeToolTest, EndTimeTimersClampAndSwitchFormAfterOneDay) {
    // The pinned clock stands still, so now + remaining is exactly that far away when the timers
    // read the time again.
    const int64_t now = TimeTool::GetCurTimeStamp();
    struct Case {
        int64_t remaining;
        std::string timer, activityTimer;
    };
    // A past end time shows zero. One full day still uses the clock form, where it wraps to zero,
    // and the day form starts one second later. In the last row the rounding shows: 388 days are
    // 33523200 seconds, which leaves 32399, or 8 hours 59 minutes 59 seconds; the rounded value
    // leaves 32400, exactly 9 hours.
    const Case cases[] = {
        {-50, "00:00:00", "00:00"},
        {3661, "01:01:01", "01:01"},
        {86400, "00:00:00", "00:00"},
        {86401, "1d 00h", "1d 00h"},
        // Beyond 2^25 s the remaining time is rounded through a 32-bit float: 33555599 becomes 33555600.
        {33555599, "388d 09h", "388d 09h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeTool::GetTimerFromEndTime(now + c.remaining), c.timer) << c.remaining;
        EXPECT_EQ(TimeTool::GetActivityTimerFromEndTime(now + c.remaining), c.activityTimer) << c.remaining;
    }
}

TEST_F(TimeToolTest, SpanADayTurnsAtLocalMidnight) {
    // In every zone, including half-hour ones, the day turns at 00:00:00 local.
    for (int32_t offset : {0, 8 * HOUR, -5 * HOUR, UTC_PLUS_0530, -(3 * HOUR + 30 * 60)}) {
        const int64_t pre = Local(offset, 2024, 3, 6, 10);
        Pin(pre, offset);
        struct Case {
            int64_t back;
            bool span;
        };
        // Midnight itself still belongs to the day that ends: 00:00:00 gives false and 00:00:01
        // gives true. More than one midnight in between also counts.
        const Case cases[] = {
            {Local(offset, 2024, 3, 6, 23, 59, 59), false}, {Local(offset, 2024, 3, 7, 0, 0, 0), false},
            {Local(offset, 2024, 3, 7, 0, 0, 1), true},     {Local(offset, 2024, 3, 7, 0, 20), true},
            {Local(offset, 2024, 3, 9, 12), true},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(TimeTool::SpanADay(pre, c.back), c.span) << "offset " << offset << " back " << c.back;
        }
    }
}

TEST_F(TimeToolTest, SpanADayAt4AndTheFourOClockTimer) {
    for (int32_t offset : {0, 8 * HOUR, UTC_PLUS_0530}) {
        Pin(Local(offset, 2024, 3, 6, 12), offset);
        // 03:00 to 05:00 has the 04:00 of that day in between; the next pair starts one second
        // after it and so does not.
        EXPECT_TRUE(TimeTool::SpanADayAt4(Local(offset, 2024, 3, 6, 3), Local(offset, 2024, 3, 6, 5)));
        EXPECT_FALSE(TimeTool::SpanADayAt4(Local(offset, 2024, 3, 6, 4, 0, 1), Local(offset, 2024, 3, 6, 5)));
        // Only the 04:00 of back's own day counts: the one of 7 March lies between, but back is before it.
        EXPECT_FALSE(TimeTool::SpanADayAt4(Local(offset, 2024, 3, 6, 10), Local(offset, 2024, 3, 8, 3)));

        // Before 04:00 the timer runs to the same day's 04:00, one hour away; from 05:30 it runs
        // to the next day's, 22 and a half hours away.
        Pin(Local(offset, 2024, 3, 6, 3), offset);
        EXPECT_EQ(TimeTool::GetTimerFrom4ClockEnd(), "01:00:00") << offset;
        Pin(Local(offset, 2024, 3, 6, 5, 30), offset);
        EXPECT_EQ(TimeTool::GetTimerFrom4ClockEnd(), "22:30:00") << offset;
    }
}

TEST_F(TimeToolTest, TodayEndIsTheNextLocalMidnightOfTheGameClock) {
    // 23:00 local is 17:30 UTC, so a midnight taken from UTC would be 6 and a half hours away
    // instead of one.
    Pin(Local(UTC_PLUS_0530, 2024, 3, 6, 23), UTC_PLUS_0530);
    EXPECT_EQ(TimeTool::GetRemainingSecondsToday(), 3600);
    EXPECT_EQ(TimeTool::GetTodayEnd(), Local(UTC_PLUS_0530, 2024, 3, 7));
    EXPECT_EQ(TimeTool::GetTimerFromTodayEnd(), "01:00:00");
    // The offset carries the game clock past midnight, so the day's end moves on to the 8th, 23
    // hours ahead.
    TimeTool::timeOffset = 2 * HOUR; // the game clock reads 01:00 on the 7th
    EXPECT_EQ(TimeTool::GetRemainingSecondsToday(), 23 * 3600);
    EXPECT_EQ(TimeTool::GetTodayEnd(), Local(UTC_PLUS_0530, 2024, 3, 8));
}

TEST_F(TimeToolTest, WeekRangeAndNextMonday) {
    struct Case {
        int day; // of March 2024: the 4th is a Monday, the 10th a Sunday
        int weekStartDay;
        int nextMondayDay;
    };
    // Sunday the 10th closes the week that began on the 4th, and Monday the 11th opens a new one.
    // From a Monday the next Monday is a full seven days on.
    const Case cases[] = {{4, 4, 11}, {6, 4, 11}, {9, 4, 11}, {10, 4, 11}, {11, 11, 18}};
    Pin(Utc(2024, 3, 6), 8 * HOUR);
    for (const Case& c : cases) {
        // The 15:20 of the input must not carry over: the range runs from Monday 00:00:00 to
        // Sunday 23:59:59, with both ends inside the week.
        const auto [start, end] = TimeTool::GetWeekRange(DateTime(2024, 3, c.day, 15, 20, 0));
        EXPECT_EQ(start, DateTime(2024, 3, c.weekStartDay)) << c.day;
        EXPECT_EQ(end, DateTime(2024, 3, c.weekStartDay + 6, 23, 59, 59)) << c.day;
        // Despite its name this gives the local midnight that opens the following Monday, one
        // second after the end of the range above.
        EXPECT_EQ(TimeTool::GetWeekLastDay(Local(8 * HOUR, 2024, 3, c.day, 15)),
                  Local(8 * HOUR, 2024, 3, c.nextMondayDay))
            << c.day;
    }
}

TEST_F(TimeToolTest, SpanASundayNeedsASundayBetweenAndTodayNotSunday) {
    Pin(Utc(2024, 3, 6, 12), 0);                                                    // Wednesday
    // 37 hours from Saturday noon to Monday 01:00 are enough, while the exact 24 hours to Sunday
    // noon, tested below, are not.
    EXPECT_TRUE(TimeTool::SpanASunday(Utc(2024, 3, 9, 12), Utc(2024, 3, 11, 1)));   // Sat -> Mon
    EXPECT_TRUE(TimeTool::SpanASunday(Utc(2024, 3, 10, 8), Utc(2024, 3, 10, 9)));   // within Sunday
    EXPECT_FALSE(TimeTool::SpanASunday(Utc(2024, 3, 4, 12), Utc(2024, 3, 9, 23)));  // Mon -> Sat
    EXPECT_FALSE(TimeTool::SpanASunday(Utc(2024, 3, 9, 12), Utc(2024, 3, 10, 12))); // a day later: not before
    EXPECT_FALSE(TimeTool::SpanASunday(Utc(2024, 3, 11), Utc(2024, 3, 1)));         // backwards
    // The same Saturday-to-Monday pair that was true above turns false just because the clock now
    // stands on a Sunday.
    Pin(Utc(2024, 3, 10, 12), 0);                                                   // Sunday
    EXPECT_FALSE(TimeTool::SpanASunday(Utc(2024, 3, 9, 12), Utc(2024, 3, 11, 1)));
}

TEST_F(TimeToolTest, ConversionsUseTheZoneRulesOfTheirInstant) {
    // Replaces the pinned clock for this test; TearDown puts the original back.
    TimeTool::SetDeviceClock(std::make_unique<ChangedZoneClock>());
    const int64_t stamp = Utc(2024, 6, 1, 10);
    // 10:00 UTC becomes 12:00 under the 2024 offset of two hours. StampToDateTime below applies
    // the one-hour offset of 1970 to the same stamp and gives 11:00.
    EXPECT_EQ(TimeTool::UnixTimeStampToDateTime(stamp), DateTime(2024, 6, 1, 12, 0, 0));
    EXPECT_EQ(TimeTool::UnixTimeStampToDateTime(stamp).Kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeTool::StampToDateTime(stamp), DateTime(2024, 6, 1, 11, 0, 0)); // the 1970 offset
    EXPECT_EQ(TimeTool::GetTimeStamp(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Local)), stamp);
    // An Unspecified reading is taken as local under the rules of its own date: 11:00 in 1990 less
    // one hour is 10:00 UTC. With today's offset it would be 09:00.
    EXPECT_EQ(TimeTool::GetTimeStamp(DateTime(1990, 6, 1, 11, 0, 0, DateTimeKind::Unspecified)),
              Utc(1990, 6, 1, 10));
    EXPECT_EQ(TimeTool::GetTimeStamp(DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Utc)), stamp);
    EXPECT_EQ(TimeTool::GetTimeStampUnixDays(DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Utc)),
              stamp / 86400);
    // Ten whole days have passed since 1 January 1970, and the started eleventh is not counted.
    // Half a day before that date gives 0 and not -1, as the fraction is dropped toward zero.
    EXPECT_EQ(TimeTool::GetLocalTimeStampDays(DateTime(1970, 1, 11, 23, 59, 59)), 10);
    EXPECT_EQ(TimeTool::GetLocalTimeStampDays(DateTime(1969, 12, 31, 12, 0, 0)), 0);
}

TEST_F(TimeToolTest, DifferencesRoundUp) {
    const int64_t t = Utc(2024, 3, 6);
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(t, t), 0);
    // One second already counts as a day. Rounding is upward and not away from zero, so minus one
    // and a half days gives -1.
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(t, t + 1), 1);
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(t, t + 86400), 1);
    EXPECT_EQ(TimeTool::ComputeDiffDaysFromTimeStamp(t, t - 86400 - 43200), -1);
    EXPECT_EQ(TimeTool::ComputeDiffHoursFromTimeStamp(t, t + 3601), 2);
    EXPECT_EQ(TimeTool::ComputeDiffSecsFromTimeStamp(t, t + 90), 90);
}

TEST_F(TimeToolTest, IsSameDayComparesLocalDatesWithoutTheOffset) {
    Pin(Local(8 * HOUR, 2024, 3, 6, 23, 30), 8 * HOUR);
    EXPECT_TRUE(TimeTool::IsSameDay(Local(8 * HOUR, 2024, 3, 6, 0, 10)));
    EXPECT_FALSE(TimeTool::IsSameDay(Local(8 * HOUR, 2024, 3, 7, 0, 10)));
    // The game clock would now read 00:30 on the 7th, yet the 6th still counts as today because
    // the device time decides.
    TimeTool::timeOffset = HOUR;
    EXPECT_TRUE(TimeTool::IsSameDay(Local(8 * HOUR, 2024, 3, 6, 0, 10)));
}

TEST_F(TimeToolTest, DateTextsAreParsedAsLocalTime) {
    Pin(Utc(2024, 3, 6), 8 * HOUR);
    // 14:07:09 at UTC+8 is 06:07:09 UTC. All the spellings below must reach this one stamp.
    const int64_t expected = Local(8 * HOUR, 2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(TimeTool::ConvertDateStringToTimeStampForABTest("2024-03-05 14:07:09"), expected);
    for (const char* text : {"2024-03-05 14:07:09", "2024/3/5 14:07:09", "3/5/2024 14:07:09",
                             "3/5/2024 2:07:09 PM", " 2024-03-05T14:07:09 ", "03/05/2024 2:07:09 pm"}) {
        EXPECT_EQ(TimeTool::ConvertDateStringToTimeStamp(text), expected) << text;
    }
    // A missing time means midnight, and 12:00 AM is midnight too, not noon.
    EXPECT_EQ(TimeTool::ConvertDateStringToTimeStamp("2024-03-05"), Local(8 * HOUR, 2024, 3, 5));
    EXPECT_EQ(TimeTool::ConvertDateStringToTimeStamp("3/5/2024 12:00 AM"), Local(8 * HOUR, 2024, 3, 5));

    // Impossible values are refused and not carried over: 30 February does not become 1 March. An
    // hour of 13 contradicts its PM mark, and text after a complete date is an error.
    for (const char* text : {"", "2024-13-05", "2024-02-30 10:00:00", "5.3.2024", "2024-03-05 25:00",
                             "3/5/2024 13:00 PM", "2024-03-05 10:00:00 extra", "tomorrow"}) {
        EXPECT_THROW(TimeTool::ConvertDateStringToTimeStamp(text), DateFormatError) << text;
    }
    // The AB-test form takes just the zero-padded date and time with one space between them. The
    // plain date and the T separator, both accepted by the lenient parser, throw here.
    for (const char* text : {"2024-3-5 14:07:09", "2024-03-05", "2024-03-05T14:07:09", "2024-03-05 14:07:09 ",
                             "2024-02-30 00:00:00"}) {
        EXPECT_THROW(TimeTool::ConvertDateStringToTimeStampForABTest(text), DateFormatError) << text;
    }
}

TEST(TimeToolDate, TextsHashAndOrder) {
    const TimeTool::Date date(2024, 3, 5);
    EXPECT_EQ(date.ToString(), "2024-3-5");
    EXPECT_EQ(date.ToStringWithDot(), "2024.3.5");
    EXPECT_EQ(date.ToStringPad0(), "20240305");
    EXPECT_EQ(TimeTool::Date(2024, 11, 25).ToStringPad0(), "20241125");
    EXPECT_EQ(date.GetHashCode(), ((2024 * 397) ^ 3) * 397 ^ 5);
    // 2000000 * 397 fits in 32 bits, but the second multiplication does not. Unsigned arithmetic
    // wraps by definition, where the signed form would be undefined; the hash must match the
    // wrapped value.
    EXPECT_EQ(TimeTool::Date(2000000, 1, 1).GetHashCode(),
              static_cast<int32_t>(((2000000u * 397u) ^ 1u) * 397u ^ 1u));

    EXPECT_TRUE(date == TimeTool::Date(2024, 3, 5));
    EXPECT_TRUE(date != TimeTool::Date(2024, 3, 6));
    EXPECT_TRUE(TimeTool::Date(2025, 1, 1) > date);
    EXPECT_TRUE(TimeTool::Date(2024, 3, 4) < date);
    EXPECT_FALSE(date < date);
    EXPECT_FALSE(date > date);
    EXPECT_TRUE(date.Equals(std::optional<TimeTool::Date>(date)));
    EXPECT_FALSE(date.Equals(std::optional<TimeTool::Date>()));
}

TEST(TimeToolDate, CompactTextsAndCalendar) {
    EXPECT_EQ(TimeTool::ParseString("20240305"), TimeTool::Date(2024, 3, 5));
    // Only the first eight characters are read. A shorter text gives no date, while 2024-3-5 below
    // has eight characters that are not all digits and throws.
    EXPECT_EQ(TimeTool::ParseString("20240305 and more"), TimeTool::Date(2024, 3, 5));
    EXPECT_EQ(TimeTool::ParseString("2024030"), std::nullopt);
    EXPECT_EQ(TimeTool::ParseString(""), std::nullopt);
    EXPECT_THROW(TimeTool::ParseString("2024-3-5"), DateFormatError);

    EXPECT_EQ(TimeTool::GetDays(2024, 2), 29);
    EXPECT_EQ(TimeTool::GetDays(2023, 2), 28);
    EXPECT_EQ(TimeTool::GetDays(2024, 12), 31);
    EXPECT_THROW(TimeTool::GetDays(2024, 13), std::invalid_argument);
    // Tuesday is 2 here, whereas the index in the week used by GetLocalNowIndexInWeek starts at 0
    // for Monday. Without a day argument the first of the month is used, and 1 March 2024 was a
    // Friday.
    EXPECT_EQ(TimeTool::GetWeekDay(2024, 3, 5), 2);
    EXPECT_EQ(TimeTool::GetWeekDay(2024, 3), 5);
    EXPECT_THROW(TimeTool::GetWeekDay(2023, 2, 29), std::invalid_argument);
}
