/*
 * Pins the calendar, arithmetic, text formats and parsing of DateTime, together with the TimeSpan
 * values that its subtraction yields. Both types count ticks of 100 ns, DateTime from the start of
 * year 1, and their range limits are checked to the tick. Most tests walk a table and compare text
 * written with kFull, which shows a date down to its last tick. Results outside the range throw,
 * as does ParseExact on bad text, while TryParseExact reports failure through its return value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/DateTime.h"

namespace engine {
namespace {

// Seven fraction digits show single ticks, so two dates with the same text are the same moment on
// the clock. Kind does not appear in it and is checked separately.
constexpr const char* kFull = "yyyy-MM-dd HH:mm:ss.fffffff";

TEST(DateTime, ComponentsOfKnownDates) {
  struct Case {
    DateTime date;
    int year, month, day, hour, minute, second, millisecond;
    DayOfWeek dayOfWeek;
    int dayOfYear;
  };
  // The last column tests the leap rule: 29 February 2000 is day 31 + 29 = 60, and 1 March 2100 is
  // also day 60 (31 + 28 + 1) because 2100 is not a leap year.
  const Case cases[] = {
      {DateTime::MinValue, 1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {DateTime::UnixEpoch, 1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
      {DateTime(2000, 2, 29, 23, 59, 58, 999), 2000, 2, 29, 23, 59, 58, 999, DayOfWeek::Tuesday,
       60},
      {DateTime(2023, 12, 31), 2023, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 365},
      {DateTime(2024, 12, 31, 12, 0, 0), 2024, 12, 31, 12, 0, 0, 0, DayOfWeek::Tuesday, 366},
      {DateTime(2100, 3, 1), 2100, 3, 1, 0, 0, 0, 0, DayOfWeek::Monday, 60},
      {DateTime::MaxValue, 9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
  };
  for (const auto& c : cases) {
    // Names the date in any failure message, since all rows share the same checks.
    SCOPED_TRACE(c.date.ToString(kFull));
    EXPECT_EQ(c.date.Year(), c.year);
    EXPECT_EQ(c.date.Month(), c.month);
    EXPECT_EQ(c.date.Day(), c.day);
    EXPECT_EQ(c.date.Hour(), c.hour);
    EXPECT_EQ(c.date.Minute(), c.minute);
    EXPECT_EQ(c.date.Second(), c.second);
    EXPECT_EQ(c.date.Millisecond(), c.millisecond);
    EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
  }
  // 62135596800 seconds lie between year 1 and 1970, at 10000000 ticks each.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).Date(), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime(2024, 3, 5, 7, 8, 9).TimeOfDay(), TimeSpan(7, 8, 9));
}

TEST(DateTime, CalendarRules) {
  // A century year is a leap year only when 400 divides it, so 1900 is not and 2000 is.
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  // A month or year outside the calendar throws here too, instead of giving a default answer.
  EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
  EXPECT_THROW(DateTime::IsLeapYear(0), std::out_of_range);
}

TEST(DateTime, InvalidPartsThrow) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 1, 0), std::out_of_range);
  // Parts are not carried over: hour 24 is an error, not midnight of the next day. TimeSpan's
  // constructor does carry, as its Text test shows.
  EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 1, 1, 0, 60, 0), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), std::out_of_range);
  // The constructor from ticks accepts 0 up to the ticks of MaxValue, and these two calls sit one
  // step outside at each end.
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::MaxValue.Ticks() + 1), std::out_of_range);
}

TEST(DateTime, AddingCalendarUnits) {
  struct Case {
    DateTime result;
    const char* expected;
  };
  // The 31st is chosen because many target months are shorter, which forces the day to clamp.
  const DateTime jan31(2024, 1, 31, 10, 30, 0);
  // Month steps keep the time of day and clamp to the target month's last day, 29 in February 2024
  // and 28 in 2025. In the double forms half a millisecond rounds away from zero: 0.0005 s adds 1
  // ms, and -1.5 ms takes off 2, giving 59.998.
  const Case cases[] = {
      {jan31.AddMonths(1), "2024-02-29 10:30:00.0000000"},  // the day clamps
      {jan31.AddMonths(13), "2025-02-28 10:30:00.0000000"},
      {jan31.AddMonths(-13), "2022-12-31 10:30:00.0000000"},
      {jan31.AddMonths(-1), "2023-12-31 10:30:00.0000000"},
      {DateTime(2024, 2, 29).AddYears(1), "2025-02-28 00:00:00.0000000"},
      {DateTime(2024, 2, 29).AddYears(4), "2028-02-29 00:00:00.0000000"},
      {jan31.AddDays(-0.5), "2024-01-30 22:30:00.0000000"},
      {jan31.AddHours(14), "2024-02-01 00:30:00.0000000"},
      {jan31.AddMinutes(-31), "2024-01-31 09:59:00.0000000"},
      // The double forms round to whole milliseconds.
      {jan31.AddSeconds(0.0004), "2024-01-31 10:30:00.0000000"},
      {jan31.AddSeconds(0.0005), "2024-01-31 10:30:00.0010000"},
      {jan31.AddMilliseconds(-1.5), "2024-01-31 10:29:59.9980000"},
      {jan31.AddTicks(1), "2024-01-31 10:30:00.0000001"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result.ToString(kFull), c.expected);
}

TEST(DateTime, ResultsOutOfRangeThrow) {
  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddTicks(-1), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddYears(-1), std::out_of_range);
  // 200000 months are more than 16666 years, well past year 9999.
  EXPECT_THROW(DateTime::MinValue.AddMonths(200000), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddDays(1e10), std::out_of_range);
  // NaN counts as out of range here, while the TimeSpan factories throw invalid_argument for it.
  EXPECT_THROW(DateTime::MinValue.AddSeconds(std::nan("")), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
}

TEST(DateTime, UnixTime) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).ToString(kFull), "2023-11-14 22:13:20.0000000");
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToString(kFull), "1969-12-31 23:59:59.9990000");
  // The 999 ms are dropped, not rounded up to the next second.
  EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 999).ToUnixSeconds(), 1700000000);
  // Before the epoch the count rounds toward the past.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixMilliseconds(), -500);
  // The first and last whole seconds that a date can hold; one second beyond either end throws
  // below.
  EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800), DateTime::MinValue);
  EXPECT_EQ(DateTime::FromUnixSeconds(253402300799).ToString(kFull), "9999-12-31 23:59:59.0000000");
  EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixSeconds(253402300800), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixMilliseconds(253402300800000), std::out_of_range);
}

TEST(DateTime, ArithmeticAndComparisonIgnoreKind) {
  const DateTime utc(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc);
  const DateTime local(2024, 3, 5, 12, 0, 0, DateTimeKind::Local);
  // Equality looks at the ticks alone, so the same clock reading is equal in UTC and local time,
  // with no conversion.
  EXPECT_EQ(utc, local);
  EXPECT_EQ(utc - DateTime(2024, 3, 4), TimeSpan(1, 12, 0, 0));
  EXPECT_EQ((utc + TimeSpan::FromHours(12)).Day(), 6);
  // Five days before 5 March 2024 is 29 February, because the year is a leap year.
  EXPECT_EQ((utc - TimeSpan::FromDays(5)).Month(), 2);
  // Adding a span keeps the Kind of the date it is added to.
  EXPECT_EQ((utc + TimeSpan(1)).Kind(), DateTimeKind::Utc);
  EXPECT_LT(DateTime(2024, 3, 4), utc);
  EXPECT_GT(DateTime::MaxValue, utc);
}

TEST(TimeSpan, ComponentsCarryTheSign) {
  // The five arguments are days, hours, minutes, seconds and milliseconds. Every component of a
  // negative span reads as negative, not just the days.
  const TimeSpan span(-1, -2, -3, -4, -5);
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.Minutes(), -3);
  EXPECT_EQ(span.Seconds(), -4);
  EXPECT_EQ(span.Milliseconds(), -5);
  EXPECT_EQ(span.Duration(), TimeSpan(1, 2, 3, 4, 5));
  EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
  // The meaning of an argument depends on how many there are: three start at hours, four or five
  // at days, and a single one is ticks. The four in the next line are therefore 90 minutes.
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 0, 1, 500).TotalSeconds(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90, 0).TotalMinutes(), 90.0);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(-6).TotalDays(), -0.25);
  // 10000 ticks make a millisecond, so 25 ticks are 0.0025.
  EXPECT_DOUBLE_EQ(TimeSpan(25).TotalMilliseconds(), 0.0025);
}

TEST(TimeSpan, FromUnitsTruncatesToTicks) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15000000);
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00019).Ticks(), 1);  // 1.9 ticks
  // Truncation is toward zero, so -1.9 ticks become -1 and not -2.
  EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00019).Ticks(), -1);
  // 1/60 has no exact double, yet the result must still be one whole second after truncation.
  EXPECT_EQ(TimeSpan::FromMinutes(1.0 / 60.0), TimeSpan(0, 0, 1));
  EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
  // The first span is valid on its own; it is the sum that overflows.
  EXPECT_THROW(TimeSpan(0, 0, 0, INT32_MAX, 0) + TimeSpan::MaxValue, std::out_of_range);
  // The negative range reaches one tick further than the positive one, so MinValue has no positive
  // counterpart.
  EXPECT_THROW(-TimeSpan::MinValue, std::out_of_range);
  EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::out_of_range);
}

TEST(TimeSpan, Text) {
  struct Case {
    TimeSpan span;
    const char* expected;
  };
  // Days appear only when there are some, and a fraction only when it is not zero, then always
  // with seven digits. Parts carry over: 25 h 61 min 61 s is 26 h 2 min 1 s, shown as 1.02:02:01.
  // MinValue must print although it cannot be negated.
  const Case cases[] = {
      {TimeSpan::Zero, "00:00:00"},
      {TimeSpan(1, 12, 0, 0), "1.12:00:00"},
      {TimeSpan(0, 0, 0, 0, -1), "-00:00:00.0010000"},
      {TimeSpan(1), "00:00:00.0000001"},
      {TimeSpan(0, 25, 61, 61), "1.02:02:01"},
      {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.span.ToString(), c.expected);
}

TEST(DateTime, FormatsInEnUs) {
  // An afternoon hour separates 12-hour from 24-hour forms, the single digits show the padding,
  // and 7 ms gives a fraction with leading zeros.
  const DateTime date(2024, 2, 29, 13, 5, 9, 7);
  struct Case {
    const char* format;
    const char* expected;
  };
  // A single letter picks a whole standard format, so d gives the short date while %d gives just
  // the day number. In custom formats f keeps trailing zeros and F drops them, so the fraction is
  // 0070000 or 007. Quotes and backslashes make letters literal.
  const Case cases[] = {
      {"", "2/29/2024 1:05:09 PM"},
      {"d", "2/29/2024"},
      {"D", "Thursday, February 29, 2024"},
      {"f", "Thursday, February 29, 2024 1:05 PM"},
      {"F", "Thursday, February 29, 2024 1:05:09 PM"},
      {"g", "2/29/2024 1:05 PM"},
      {"M", "February 29"},
      {"t", "1:05 PM"},
      {"T", "1:05:09 PM"},
      {"y", "February 2024"},
      {"s", "2024-02-29T13:05:09"},
      {"u", "2024-02-29 13:05:09Z"},
      {"R", "Thu, 29 Feb 2024 13:05:09 GMT"},
      {"dd.MM.yyyy", "29.02.2024"},
      {"dd.MM.yyyy HH:mm:ss", "29.02.2024 13:05:09"},
      {"yyyy-MM-dd HH:mm:ss.fff", "2024-02-29 13:05:09.007"},
      {"h:mm tt", "1:05 PM"},
      {"hh t", "01 P"},
      {"ddd dddd MMM MMMM", "Thu Thursday Feb February"},
      {"y yy yyy yyyyy", "24 24 2024 02024"},
      {"%d", "29"},
      {"%M/%d", "2/29"},
      {"'at' HH\\h", "at 13h"},
      {"\"yyyy\"", "yyyy"},
      {"fffffff FFFFFFF", "0070000 007"},
      {"ss.FFF", "09.007"},
      {"HH:mm:ss.F", "13:05:09"},  // no fraction digit to show, so no point either
      {"gg", "A.D."},
  };
  for (const auto& c : cases) EXPECT_EQ(date.ToString(c.format), c.expected) << c.format;
  EXPECT_EQ(DateTime(2024, 1, 1).ToString(), "1/1/2024 12:00:00 AM");
  // Hour 0 and hour 12 both show as 12 on the 12-hour clock, told apart by AM and PM.
  EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToString("h tt"), "12 PM");
  EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy yy y"), "0005 05 5");
}

TEST(DateTime, BadFormatsThrow) {
  const DateTime date(2024, 2, 29);
  // Besides unknown letters these are unfinished formats: a lone %, an open quote and a trailing
  // backslash. Eight f ask for more digits than a tick has.
  for (const char* bad : {"z", "K", "Q", "%", "HH:mm zzz", "ffffffff", "'abc", "x\\", "%%"})
    EXPECT_THROW(date.ToString(bad), std::invalid_argument) << bad;
}

TEST(DateTime, ParseExact) {
  struct Case {
    const char* text;
    const char* format;
    const char* expected;  // nullptr when the text must not parse
  };
  // Parts missing from the format come from 1 January of year 1, so a time alone lands on
  // 0001-01-01. A field given twice must agree, which is why 05 05 parses and 05 06 does not.
  // Spaces must match exactly, while month names and pm may be in any case.
  const Case cases[] = {
      {"05.03.2024", "dd.MM.yyyy", "2024-03-05 00:00:00.0000000"},
      {"5.3.2024", "d.M.yyyy", "2024-03-05 00:00:00.0000000"},
      {"15.11.2024", "d.M.yyyy", "2024-11-15 00:00:00.0000000"},
      {"05.03.2024 07:08:09", "dd.MM.yyyy HH:mm:ss", "2024-03-05 07:08:09.0000000"},
      {"2024-03-05 23:59:59", "yyyy-MM-dd HH:mm:ss", "2024-03-05 23:59:59.0000000"},
      {"2024-03-05 07:08:09.045", "yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 07:08:09.0450000"},
      {"1:05 pm", "h:mm tt", "0001-01-01 13:05:00.0000000"},
      {"12:05 AM", "h:mm tt", "0001-01-01 00:05:00.0000000"},
      {"12:05 PM", "hh:mm tt", "0001-01-01 12:05:00.0000000"},
      {"Tuesday, March 5, 2024", "D", "2024-03-05 00:00:00.0000000"},
      {"mar 5 24", "MMM d yy", "2024-03-05 00:00:00.0000000"},
      {"5 49", "d yy", "2049-01-05 00:00:00.0000000"},  // two-digit years run 1950..2049
      {"5 50", "d yy", "1950-01-05 00:00:00.0000000"},
      {"12:30:15", "HH:mm:ss.FFF", "0001-01-01 12:30:15.0000000"},
      {"12:30:15.5", "HH:mm:ss.FFF", "0001-01-01 12:30:15.5000000"},
      {"2024-03-05T07:08:09", "s", "2024-03-05 07:08:09.0000000"},
      {"05 05", "dd dd", "0001-01-05 00:00:00.0000000"},
      {"day 7", "'day' d", "0001-01-07 00:00:00.0000000"},
      {"5.3.2024", "dd.MM.yyyy", nullptr},  // dd wants two digits
      {"31.02.2024", "dd.MM.yyyy", nullptr},
      {"2024-03-05 24:00:00", "yyyy-MM-dd HH:mm:ss", nullptr},
      {"2024-03-05 23:59:59 ", "yyyy-MM-dd HH:mm:ss", nullptr},
      {" 2024-03-05 23:59:59", "yyyy-MM-dd HH:mm:ss", nullptr},
      {"2024-03-05  23:59:59", "yyyy-MM-dd HH:mm:ss", nullptr},
      {"2024/03/05", "yyyy-MM-dd", nullptr},
      {"13:05 AM", "h:mm tt", nullptr},
      {"Wednesday, March 5, 2024", "D", nullptr},  // the day of week disagrees
      {"12:30:15.12", "HH:mm:ss.fff", nullptr},
      {"224", "yyyy", nullptr},
      {"05 06", "dd dd", nullptr},
      {"", "dd.MM.yyyy", nullptr},
      {"x", "", nullptr},
      {"1", "z", nullptr},
  };
  for (const auto& c : cases) {
    // Starts at MaxValue, which no row expects, so both outcomes prove that the result was
    // written. A failure leaves MinValue.
    DateTime result = DateTime::MaxValue;
    const bool parsed = DateTime::TryParseExact(c.text, c.format, result);
    // An unsupported format such as z counts as a failed parse here, although ToString throws for
    // it.
    EXPECT_EQ(parsed, c.expected != nullptr) << '"' << c.text << "\" as \"" << c.format << '"';
    if (c.expected != nullptr) {
      EXPECT_EQ(result.ToString(kFull), c.expected) << c.text;
      // None of these texts carries a time zone, so the parsed date claims neither UTC nor local
      // time.
      EXPECT_EQ(result.Kind(), DateTimeKind::Unspecified);
    } else {
      EXPECT_EQ(result, DateTime::MinValue) << c.text;
    }
  }
  // The text fits the pattern, but February has no 31st, so the calendar check refuses it.
  EXPECT_THROW(DateTime::ParseExact("31.02.2024", "dd.MM.yyyy"), std::invalid_argument);
  // The day comes first in this format, so 01.02 is 1 February and not 2 January.
  EXPECT_EQ(DateTime::ParseExact("01.02.2024", "dd.MM.yyyy"), DateTime(2024, 2, 1));
}

TEST(DateTime, StoredFormatsRoundTrip) {
  // The evening hour shows that the 12-hour format F keeps PM on the way back. There are no
  // milliseconds, since these formats would lose them.
  const DateTime date(2031, 7, 9, 18, 4, 59);
  for (const char* format : {"dd.MM.yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "G", "F"})
    EXPECT_EQ(DateTime::ParseExact(date.ToString(format), format), date) << format;
  // A date-only format drops the time of day, so what returns is midnight of the same day.
  EXPECT_EQ(DateTime::ParseExact(date.ToString("dd.MM.yyyy"), "dd.MM.yyyy"), date.Date());
}

}  // namespace
}  // namespace engine
