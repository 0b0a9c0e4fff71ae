/*
 * Implements calendar dates and time spans as 64-bit tick counts, with exact-format printing and
 * parsing. A DateTime counts ticks from 0001-01-01 and stays between 0 and kMaxDateTicks; year,
 * month and day are worked out from the count on demand. Printing and parsing share one tokeniser,
 * which turns a format into specifier runs and literal text; ToString writes each token, while the
 * parser matches each against the text, collects the parts and checks them together before
 * building a date. Arithmetic throws std::out_of_range instead of wrapping, so range checks come
 * before the multiplication, cast or addition they protect.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/Mathf.h"

namespace engine {
namespace {

// The last tick of year 9999: 3,652,059 days of ticks, less one.
constexpr int64_t kMaxDateTicks = 3'155'378'975'999'999'999;
constexpr int64_t kMillisecondsPerDay = 86'400'000;
constexpr int64_t kMaxAddMilliseconds = 3'652'059 * kMillisecondsPerDay;  // days to year 10000
// Seconds from 0001-01-01 to 1970-01-01, which is 719,162 days of 86,400 seconds.
constexpr int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr int64_t kMaxUnixSeconds = 253'402'300'799;

// Entry m - 1 holds the days before month m, and entry m minus entry m - 1 is that month's length:
// for February, 59 - 31 = 28. The thirteenth entry makes this work for December too.
constexpr std::array<int, 13> kDaysToMonth365{0,   31,  59,  90,  120, 151, 181,
                                              212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366{0,   31,  60,  91,  121, 152, 182,
                                              213, 244, 274, 305, 335, 366};

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first because the index is used as a DayOfWeek value, both when printing and when a
// parsed name is checked against the date.
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbreviations{"Sun", "Mon", "Tue", "Wed",
                                                            "Thu", "Fri", "Sat"};
constexpr std::string_view kEraName = "A.D.";
// Two-digit years up to 49 fall in the 2000s and the rest in the 1900s: 49 is read as 2049, 50 as
// 1950.
constexpr int kTwoDigitYearMax = 2049;

[[noreturn]] void ThrowDateRange(const char* what) {
  throw std::out_of_range(std::string("DateTime: ") + what);
}

[[noreturn]] void ThrowSpanRange(const char* what) {
  throw std::out_of_range(std::string("TimeSpan: ") + what);
}

bool IsLeap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Counts whole days before the date, adding a leap day for every fourth year, less the centuries,
// plus every fourth century. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 =
// 730179 days. The month is checked before it indexes the table.
int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    ThrowDateRange("year, month or day out of range");
  const auto& days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) ThrowDateRange("day out of range");
  const int64_t y = year - 1;
  const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    ThrowDateRange("hour, minute or second out of range");
  return (int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

TimeSpan SpanFromUnits(double value, double ticksPerUnit) {
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan: the value is NaN");
  const double ticks = value * ticksPerUnit;
  // The double here is exactly 2^63, one more than the largest int64, which a double cannot hold.
  // Exactly 2^63 is therefore let through and mapped to MaxValue below, because casting it would
  // overflow; -2^63 fits as it is.
  if (ticks > 9223372036854775808.0 || ticks < -9223372036854775808.0)
    ThrowSpanRange("value out of range");
  if (ticks == 9223372036854775808.0) return TimeSpan::MaxValue;
  return TimeSpan(Mathf::TruncToLong(ticks));
}

// minDigits only widens: 7 with two digits gives "07", while 123 stays "123".
void AppendPadded(std::string& out, int64_t value, int minDigits) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// A format broken into fields (a specifier letter repeated count times) and literal text.
struct DateFormatToken {
  char letter = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

[[noreturn]] void ThrowBadDateFormat(std::string_view format, std::string_view why) {
  throw std::invalid_argument("bad date format \"" + std::string(format) +
                              "\": " + std::string(why));
}

// z and K are listed although unsupported, so that the tokeniser refuses them instead of copying
// them as literal text.
bool IsDateSpecifier(char c) {
  return c != '\0' && std::string_view("dfFghHKmMstyz").find(c) != std::string_view::npos;
}

// en-US patterns of the one-letter standard formats.
std::string_view StandardDatePattern(char letter, std::string_view format) {
  switch (letter) {
    case 'd':
      return "M/d/yyyy";
    case 'D':
      return "dddd, MMMM d, yyyy";
    case 'f':
      return "dddd, MMMM d, yyyy h:mm tt";
    case 'F':
      return "dddd, MMMM d, yyyy h:mm:ss tt";
    case 'g':
      return "M/d/yyyy h:mm tt";
    case 'G':
      return "M/d/yyyy h:mm:ss tt";
    case 'm':
    case 'M':
      return "MMMM d";
    case 't':
      return "h:mm tt";
    case 'T':
      return "h:mm:ss tt";
    case 'y':
    case 'Y':
      return "MMMM yyyy";
    case 's':
      // The separators are quoted, so they become literal text. The same goes for the Z and GMT of
      // the next patterns: they are written as they stand, and the time is not converted.
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'r':
    case 'R':
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    default:
      ThrowBadDateFormat(format, "unknown or unsupported standard format");
  }
}

std::vector<DateFormatToken> TokeniseDateFormat(std::string_view format) {
  // A single character is always looked up as a standard format; a lone custom specifier has to be
  // written with a percent sign, as "%d". The patterns are string literals, so the view stays
  // valid.
  if (format.size() == 1) format = StandardDatePattern(format[0], format);
  std::vector<DateFormatToken> tokens;
  auto addLiteral = [&](std::string_view text) { tokens.push_back({0, 0, std::string(text)}); };
  size_t pos = 0;
  while (pos < format.size()) {
    char ch = format[pos];
    if (ch == '%') {
      if (pos + 1 >= format.size() || format[pos + 1] == '%')
        ThrowBadDateFormat(format, "'%' must be followed by a specifier");
      // After the percent sign one specifier letter forms a token of its own, so "%dd" gives two
      // tokens of count 1. Any other character drops through to the branches below and is handled
      // as if the sign were not there.
      ch = format[++pos];
      if (IsDateSpecifier(ch)) {
        if (ch == 'z' || ch == 'K') ThrowBadDateFormat(format, "time zones are not supported");
        tokens.push_back({ch, 1, {}});
        ++pos;
        continue;
      }
    }
    if (IsDateSpecifier(ch)) {
      if (ch == 'z' || ch == 'K') ThrowBadDateFormat(format, "time zones are not supported");
      int count = 0;
      // A run of one letter is one token: "yyyyMM" gives y with count 4, then M with count 2.
      while (pos < format.size() && format[pos] == ch) {
        ++count;
        ++pos;
      }
      // A tick is a ten-millionth of a second, so seven digits are the finest fraction there is.
      if ((ch == 'f' || ch == 'F') && count > 7)
        ThrowBadDateFormat(format, "at most seven fraction digits");
      tokens.push_back({ch, count, {}});
    } else if (ch == '\'' || ch == '"') {
      std::string literal;
      ++pos;
      // Only the quote character that opened the text closes it; the other kind is plain text
      // inside, and a backslash takes the next character literally.
      while (pos < format.size() && format[pos] != ch) {
        if (format[pos] == '\\') {
          if (++pos >= format.size()) ThrowBadDateFormat(format, "'\\' at the end");
        }
        literal += format[pos++];
      }
      if (pos >= format.size()) ThrowBadDateFormat(format, "unclosed quote");
      ++pos;
      addLiteral(literal);
    } else if (ch == '\\') {
      if (pos + 1 >= format.size()) ThrowBadDateFormat(format, "'\\' at the end");
      addLiteral(format.substr(pos + 1, 1));
      pos += 2;
    } else {
      // Each unquoted character gets its own token. ParseWithTokens relies on this to find a lone
      // "." in front of a fraction.
      addLiteral(format.substr(pos, 1));
      ++pos;
    }
  }
  return tokens;
}

// Folds ASCII letters only, so matching does not depend on the locale.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// The parts ParseExact has read; -1 until read. A part read twice must agree.
struct ParsedDate {
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
  int64_t fraction = -1;  // ticks
  int dayOfWeek = -1;
  int pm = -1;
  bool twoDigitYear = false;

  // Parsed values are never negative, so -1 can mean unread. With the format "dd dd", "05 05" is
  // accepted and "05 06" is refused.
  template <typename T>
  static bool Set(T& field, T value) {
    if (field != -1 && field != value) return false;
    field = value;
    return true;
  }
};

// A cursor over the text being parsed. A failed Literal, LiteralNoCase or Name leaves the position
// alone, so alternatives can be tried in turn; Digits may have consumed some characters when it
// fails. The position never passes the end, which keeps substr from throwing.
class DateTextReader {
 public:
  explicit DateTextReader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }

  // minDigits to maxDigits ASCII digits.
  bool Digits(int minDigits, int maxDigits, int& value) {
    value = 0;
    int count = 0;
    while (count < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_++] - '0');
      ++count;
    }
    return count >= minDigits;
  }

  bool Literal(std::string_view literal) {
    if (text_.substr(pos_, literal.size()) != literal) return false;
    pos_ += literal.size();
    return true;
  }

  bool LiteralNoCase(std::string_view literal) {
    if (!EqualsNoCase(text_.substr(pos_, literal.size()), literal)) return false;
    pos_ += literal.size();
    return true;
  }

  // The first match wins and nothing checks where the word ends: with "MMM", the text "June"
  // yields "Jun" and leaves the "e" for the next token to match.
  template <size_t N>
  bool Name(const std::array<std::string_view, N>& names, int& index) {
    for (size_t i = 0; i < N; ++i) {
      if (LiteralNoCase(names[i])) {
        index = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

bool ParseField(DateTextReader& reader, const DateFormatToken& token, ParsedDate& parsed) {
  const int count = token.count;
  int value = 0;
  switch (token.letter) {
    case 'd':
      if (count >= 3) {
        const bool ok =
            count == 3 ? reader.Name(kDayAbbreviations, value) : reader.Name(kDayNames, value);
        return ok && ParsedDate::Set(parsed.dayOfWeek, value);
      }
      // The count is the minimum: "d" takes one or two digits, "dd" exactly two. The value's range
      // is checked later, once the month and year are known.
      return reader.Digits(count, 2, value) && ParsedDate::Set(parsed.day, value);
    case 'M':
      if (count >= 3) {
        const bool ok =
            count == 3 ? reader.Name(kMonthAbbreviations, value) : reader.Name(kMonthNames, value);
        return ok && ParsedDate::Set(parsed.month, value + 1);
      }
      return reader.Digits(count, 2, value) && ParsedDate::Set(parsed.month, value);
    case 'y':
      if (count <= 2) parsed.twoDigitYear = true;
      // "y" takes one or two digits; from "yy" on, exactly as many digits as letters are required.
      return reader.Digits(count, count == 1 ? 2 : count, value) &&
             ParsedDate::Set(parsed.year, value);
    case 'h':
    case 'H':
      // Both letters fill the same field. An AM or PM mark, which may come before or after the
      // hour, is applied once all tokens are read.
      return reader.Digits(std::min(count, 2), 2, value) && ParsedDate::Set(parsed.hour, value);
    case 'm':
      return reader.Digits(std::min(count, 2), 2, value) && ParsedDate::Set(parsed.minute, value);
    case 's':
      return reader.Digits(std::min(count, 2), 2, value) && ParsedDate::Set(parsed.second, value);
    case 'f':
    case 'F': {
      // 'f' wants every digit, 'F' takes those that are there.
      int64_t ticks = 0;
      int digits = 0;
      for (; digits < count; ++digits) {
        int digit = 0;
        if (!reader.Digits(1, 1, digit)) break;
        ticks = ticks * 10 + digit;
      }
      if (token.letter == 'f' && digits < count) return false;
      // Scales the digits to ticks: "25" read with "ff" becomes 25 * 10^5 = 2,500,000 ticks, a
      // quarter of a second.
      for (int k = digits; k < 7; ++k) ticks *= 10;
      return ParsedDate::Set(parsed.fraction, ticks);
    }
    case 't':
      if (count == 1) {
        if (reader.Literal("A")) return ParsedDate::Set(parsed.pm, 0);
        if (reader.Literal("P")) return ParsedDate::Set(parsed.pm, 1);
        return false;
      }
      if (reader.LiteralNoCase("AM")) return ParsedDate::Set(parsed.pm, 0);
      if (reader.LiteralNoCase("PM")) return ParsedDate::Set(parsed.pm, 1);
      return false;
    case 'g':
      // The era is consumed but not recorded.
      return reader.LiteralNoCase(kEraName) || reader.LiteralNoCase("AD");
    default:
      return false;
  }
}

// Returns false for text that does not match or names no real date, and writes result only on
// success. The text must be used up completely.
bool ParseWithTokens(std::string_view text, const std::vector<DateFormatToken>& tokens,
                     DateTime& result) {
  DateTextReader reader(text);
  ParsedDate parsed;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const DateFormatToken& token = tokens[i];
    if (token.letter == 0) {
      if (reader.Literal(token.literal)) continue;
      // "ss.FFF" also matches a time whose fraction was left out, point and all.
      if (token.literal == "." && i + 1 < tokens.size() && tokens[i + 1].letter == 'F') {
        // Steps over the fraction token as well; the fraction stays unread and counts as zero.
        ++i;
        continue;
      }
      return false;
    }
    if (!ParseField(reader, token, parsed)) return false;
  }
  if (!reader.AtEnd()) return false;

  // Parts the format does not name default to 0001-01-01 00:00:00, so a format of hours and
  // minutes yields a time on that day.
  int year = parsed.year == -1 ? 1 : parsed.year;
  if (parsed.twoDigitYear && year < 100) {
    const int century = kTwoDigitYearMax / 100 - (year > kTwoDigitYearMax % 100 ? 1 : 0);
    year += century * 100;
  }
  int hour = parsed.hour == -1 ? 0 : parsed.hour;
  // 12 AM becomes 0 and 12 PM stays 12, while 3 PM becomes 15.
  if (parsed.pm == 0) {
    if (hour > 12) return false;
    if (hour == 12) hour = 0;
  } else if (parsed.pm == 1) {
    if (hour > 23) return false;
    if (hour < 12) hour += 12;
  }
  const int month = parsed.month == -1 ? 1 : parsed.month;
  const int day = parsed.day == -1 ? 1 : parsed.day;
  // Month and year are tested before DaysInMonth, which throws on bad ones. Once these checks
  // pass, the tick helpers below cannot throw either, so bad text ends in false, not an exception.
  // An unread minute or second is still -1 here and is raised to 0 below.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DateTime::DaysInMonth(year, month) || hour > 23 || parsed.minute > 59 ||
      parsed.second > 59)
    return false;
  const int64_t ticks = DateToTicks(year, month, day) +
                        TimeToTicks(hour, std::max(parsed.minute, 0), std::max(parsed.second, 0)) +
                        std::max<int64_t>(parsed.fraction, 0);
  const DateTime date(ticks);
  // A weekday name cannot choose the date; it must agree with the one the other parts give.
  if (parsed.dayOfWeek != -1 && static_cast<int>(date.DayOfWeek()) != parsed.dayOfWeek)
    return false;
  result = date;
  return true;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
  // The parts may be negative or beyond their usual range: 0 hours and 90 minutes make 1:30.
  // Widening to 64 bits first keeps the sum from overflowing for any int arguments.
  const int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
  // The limit is divided instead of the total multiplied, so the test itself cannot overflow.
  if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond)
    ThrowSpanRange("hours, minutes and seconds out of range");
  ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  const int64_t total =
      (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 +
      milliseconds;
  if (total > INT64_MAX / TicksPerMillisecond || total < INT64_MIN / TicksPerMillisecond)
    ThrowSpanRange("days to milliseconds out of range");
  ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return SpanFromUnits(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return SpanFromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return SpanFromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return SpanFromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return SpanFromUnits(value, TicksPerMillisecond);
}

// Division truncates toward zero, so the parts of a negative span are negative or zero: minus 90
// minutes has Hours -1 and Minutes -30.
int TimeSpan::Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
int TimeSpan::Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

// Multiplied by the reciprocal, as the original did, so the last bit agrees.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const {
  return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
  return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
}
double TimeSpan::TotalMilliseconds() const {
  const double total = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
  constexpr double kMax = static_cast<double>(INT64_MAX / TicksPerMillisecond);
  constexpr double kMin = static_cast<double>(INT64_MIN / TicksPerMillisecond);
  // Keeps the extremes within whole milliseconds: MaxValue gives 922337203685477, without its
  // fraction.
  return std::clamp(total, kMin, kMax);
}

// MinValue has no positive counterpart in 64 bits, so Duration throws for it through the negation.
TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == INT64_MIN) ThrowSpanRange("the negation of MinValue");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) ThrowSpanRange("result out of range");
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
    ThrowSpanRange("result out of range");
  return TimeSpan(difference);
}

// The sum is complete before it is assigned, so when it throws this span is unchanged.
TimeSpan& TimeSpan::operator+=(TimeSpan other) { return *this = *this + other; }
TimeSpan& TimeSpan::operator-=(TimeSpan other) { return *this = *this - other; }

// Days appear only when there are any, and a fraction always has seven digits: minus 1 day, 2
// hours, 3 minutes and 4.5 seconds gives "-1.02:03:04.5000000".
std::string TimeSpan::ToString() const {
  std::string out;
  // The magnitude as unsigned, so MinValue has one too.
  const uint64_t magnitude =
      ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  if (ticks_ < 0) out += '-';
  const uint64_t days = magnitude / TicksPerDay;
  const uint64_t time = magnitude % TicksPerDay;
  if (days != 0) out += std::to_string(days) + '.';
  AppendPadded(out, static_cast<int64_t>(time / TicksPerHour), 2);
  out += ':';
  AppendPadded(out, static_cast<int64_t>(time / TicksPerMinute % 60), 2);
  out += ':';
  AppendPadded(out, static_cast<int64_t>(time / TicksPerSecond % 60), 2);
  const uint64_t fraction = time % TicksPerSecond;
  if (fraction != 0) {
    out += '.';
    AppendPadded(out, static_cast<int64_t>(fraction), 7);
  }
  return out;
}

// ---- DateTime ----

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxDateTicks) ThrowDateRange("ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
  // The other parts were checked by the delegated constructor, and at most 999 ms cannot reach the
  // next second, so the sum stays in range.
  if (millisecond < 0 || millisecond > 999) ThrowDateRange("millisecond out of range");
  ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // The lower limit maps to tick 0. Testing before the multiplication keeps it from overflowing.
  if (seconds < -kUnixEpochSeconds || seconds > kMaxUnixSeconds)
    ThrowDateRange("Unix seconds out of range");
  return DateTime((seconds + kUnixEpochSeconds) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  // The extra 999 admits the last milliseconds of the final second of year 9999.
  if (milliseconds < -kUnixEpochSeconds * 1000 || milliseconds > kMaxUnixSeconds * 1000 + 999)
    ThrowDateRange("Unix milliseconds out of range");
  return DateTime((milliseconds + kUnixEpochSeconds * 1000) * TimeSpan::TicksPerMillisecond,
                  DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  // Ticks are never negative, so dividing before the epoch is subtracted rounds down for earlier
  // dates too: half a second before 1970 gives -1, not 0. The kind is not consulted.
  return ticks_ / TimeSpan::TicksPerSecond - kUnixEpochSeconds;
}

int64_t DateTime::ToUnixMilliseconds() const {
  return ticks_ / TimeSpan::TicksPerMillisecond - kUnixEpochSeconds * 1000;
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) ThrowDateRange("year out of range");
  return IsLeap(year);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) ThrowDateRange("month out of range");
  const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

void DateTime::DatePart(int& year, int& month, int& day) const {
  // Whole 400-, 100-, 4- and 1-year cycles of days since 0001-01-01.
  int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
  const int y400 = n / 146097;
  n -= y400 * 146097;
  int y100 = n / 36524;
  // For 2000-12-31, 146096 days remain after four 400-year cycles, and 146096 / 36524 is 4,
  // although a cycle has just three full short centuries before its longer last one. Holding it at
  // 3, and y1 likewise below, gives year 1600 + 300 + 96 + 3 + 1 = 2000.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * 36524;
  const int y4 = n / 1461;
  n -= y4 * 1461;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap cycle
  year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  n -= y1 * 365;
  const auto& days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  // No month is longer than 31 days, so this guess is never too late and the loop only has to move
  // forward. Day 59 starts at month 2: in a leap year it is February 29, otherwise the loop moves
  // on to March 1.
  month = n / 32 + 1;
  while (n >= days[month]) ++month;
  day = n - days[month - 1] + 1;
}

int DateTime::Year() const {
  int year, month, day;
  DatePart(year, month, day);
  return year;
}

int DateTime::Month() const {
  int year, month, day;
  DatePart(year, month, day);
  return month;
}

int DateTime::Day() const {
  int year, month, day;
  DatePart(year, month, day);
  return day;
}

int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// With Sunday as 0, day 0 has to give 1. 2000-01-01 is day 730119, and 730120 % 7 = 6, a Saturday.
engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

// Starts at 1 for January 1; March 1 is day 60, or 61 in a leap year.
int DateTime::DayOfYear() const {
  int year, month, day;
  DatePart(year, month, day);
  const auto& days = IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month - 1] + day;
}

DateTime DateTime::Date() const {
  return DateTime(Unchecked{}, ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares against the room left on either side, since adding first could overflow.
  if (ticks > kMaxDateTicks - ticks_ || ticks < -ticks_) ThrowDateRange("result out of range");
  return DateTime(Unchecked{}, ticks_ + ticks, kind_);
}

// Rounds the added amount to whole milliseconds, halves away from zero: adding 0.0016 seconds
// gives 1.6 + 0.5 = 2.1, cut to 2 ms, and 0.0004 seconds adds nothing. Ticks already in the date
// below a millisecond are kept.
DateTime DateTime::AddRounded(double value, int64_t millisecondsPerUnit) const {
  const double milliseconds =
      value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
  // The negated test also refuses NaN.
  if (!(milliseconds > -static_cast<double>(kMaxAddMilliseconds) &&
        milliseconds < static_cast<double>(kMaxAddMilliseconds)))
    ThrowDateRange("added value out of range");
  return AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddRounded(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddRounded(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddRounded(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddRounded(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddRounded(value, kMillisecondsPerDay); }

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) ThrowDateRange("months out of range");
  int year, month, day;
  DatePart(year, month, day);
  // Months are counted from January of the current year. January minus two months gives -2, so
  // month = 12 + (-1) % 12 = 11 and year += -13 / 12 = -1: November of the year before. The
  // offsets are needed because division and remainder truncate toward zero.
  const int index = month - 1 + months;
  if (index >= 0) {
    month = index % 12 + 1;
    year += index / 12;
  } else {
    month = 12 + (index + 1) % 12;
    year += (index - 11) / 12;
  }
  if (year < 1 || year > 9999) ThrowDateRange("result out of range");
  // A day the new month lacks becomes its last day, so January 31 plus one month is February 28 or
  // 29, and going back a month does not return to the 31st.
  day = std::min(day, DaysInMonth(year, month));
  return DateTime(Unchecked{}, DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay,
                  kind_);
}

DateTime DateTime::AddYears(int years) const {
  // Limits the years before multiplying, which also keeps the product within the range AddMonths
  // accepts. February 29 plus one year is February 28.
  if (years < -10000 || years > 10000) ThrowDateRange("years out of range");
  return AddMonths(years * 12);
}

TimeSpan DateTime::operator-(const DateTime& other) const {
  // Both counts lie between 0 and kMaxDateTicks, so the difference cannot overflow. The kinds are
  // not compared.
  return TimeSpan(ticks_ - other.ticks_);
}

DateTime DateTime::operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::operator-(TimeSpan span) const {
  // The smallest int64 cannot be negated, so it is refused before the sign is flipped.
  if (span.Ticks() == INT64_MIN) ThrowDateRange("result out of range");
  return AddTicks(-span.Ticks());
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) format = "G";
  int year, month, day;
  DatePart(year, month, day);
  const int hour = Hour();
  std::string out;
  for (const DateFormatToken& token : TokeniseDateFormat(format)) {
    const int count = token.count;
    switch (token.letter) {
      case 0:
        out += token.literal;
        break;
      case 'd':
        if (count <= 2)
          AppendPadded(out, day, count);
        else
          out += (count == 3 ? kDayAbbreviations : kDayNames)[static_cast<int>(DayOfWeek())];
        break;
      case 'M':
        if (count <= 2)
          AppendPadded(out, month, count);
        else
          out += (count == 3 ? kMonthAbbreviations : kMonthNames)[month - 1];
        break;
      case 'y':
        // The year 2005 gives "5" for "y", "05" for "yy" and "2005" for "yyyy".
        AppendPadded(out, count <= 2 ? year % 100 : year, count);
        break;
      case 'h':
        // The 12-hour clock has no zero: hours 0 and 12 both print as 12, and 13 prints as 1.
        AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min(count, 2));
        break;
      case 'H':
        AppendPadded(out, hour, std::min(count, 2));
        break;
      case 'm':
        AppendPadded(out, Minute(), std::min(count, 2));
        break;
      case 's':
        AppendPadded(out, Second(), std::min(count, 2));
        break;
      case 'f':
      case 'F': {
        int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
        // Drops the digits beyond the requested count without rounding: .1299999 with "ff" gives
        // "12". Padding then restores leading zeros, so 5 ms with "fff" is "005".
        for (int k = count; k < 7; ++k) fraction /= 10;
        std::string digits;
        AppendPadded(digits, fraction, count);
        if (token.letter == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // No fraction at all takes its point with it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't':
        out += count == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
        break;
      case 'g':
        out += kEraName;
        break;
    }
  }
  return out;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
  // On failure result is left at MinValue, because the parser writes to it only when it succeeds.
  result = MinValue;
  if (format.empty()) return false;
  std::vector<DateFormatToken> tokens;
  // The tokeniser reports a bad format by throwing; here that becomes false, while ParseExact lets
  // the exception through with its own message.
  try {
    tokens = TokeniseDateFormat(format);
  } catch (const std::invalid_argument&) {
    return false;
  }
  return ParseWithTokens(text, tokens, result);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
  if (format.empty()) throw std::invalid_argument("DateTime: an empty format reads nothing");
  DateTime result;
  if (!ParseWithTokens(text, TokeniseDateFormat(format), result))
    throw std::invalid_argument("DateTime: \"" + std::string(text) +
                                "\" does not match the format \"" + std::string(format) + "\"");
  return result;
}

}  // namespace engine
