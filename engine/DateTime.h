#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A signed span of time in ticks of 100 ns. Results out of range throw std::out_of_range.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  static const TimeSpan Zero;
  static const TimeSpan MinValue;
  static const TimeSpan MaxValue;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  // value * unit, truncated to whole ticks. NaN throws std::invalid_argument.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  // Components of the span; they carry its sign.
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;
  int Milliseconds() const;
  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;

  TimeSpan Duration() const;  // the absolute value
  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other);
  TimeSpan& operator-=(TimeSpan other);
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of the proleptic Gregorian calendar, 0001-01-01 to 9999-12-31, in ticks of
// 100 ns. The kind is a label only: nothing here knows a time zone or reads a clock. Results out of
// range throw std::out_of_range.
class DateTime {
 public:
  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // 1970-01-01, Utc

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // Unix time, as Utc.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  // Whole units since the epoch, rounded toward the past (the ticks are read as UTC).
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  DateTime AddTicks(int64_t ticks) const;
  // The double forms round to the nearest millisecond, as the original did.
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // The day is clamped to the new month's length (Jan 31 + 1 month = Feb 28 or 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  TimeSpan operator-(const DateTime& other) const;
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  // Compared by ticks; the kind is ignored.
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // en-US text. The default is "M/d/yyyy h:mm:ss tt". A one-letter format is a standard one
  // (d D f F g G m M t T y Y s u r R); longer ones are custom: d dd ddd dddd, M MM MMM MMMM,
  // y yy yyy yyyy, H HH h hh, m mm, s ss, f to fffffff, F to FFFFFFF, t tt, g, ':' '/',
  // '...' or "..." literals, \x, %x, anything else literal. Time-zone specifiers (z, K) and a bad
  // format throw std::invalid_argument.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;

  // Reads text that matches format exactly (the same specifiers; names and AM/PM in any case; no
  // white space beyond the format's). Parts the format lacks default to 1: year 1, January, the
  // first, midnight. The result is Unspecified. On bad text or a bad format TryParseExact returns
  // false and leaves MinValue; ParseExact throws std::invalid_argument.
  static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
  static DateTime ParseExact(std::string_view text, std::string_view format);

 private:
  struct Unchecked {};
  constexpr DateTime(Unchecked, int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  DateTime AddRounded(double value, int64_t millisecondsPerUnit) const;
  void DatePart(int& year, int& month, int& day) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{Unchecked{}, 0, DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::MaxValue{Unchecked{}, 3'155'378'975'999'999'999,
                                             DateTimeKind::Unspecified};
inline constexpr DateTime DateTime::UnixEpoch{Unchecked{}, 621'355'968'000'000'000,
                                              DateTimeKind::Utc};

}  // namespace engine
