/*
 * Pins down how numbers, dates and other values turn into text and how number texts are read back.
 * The ToString tests run tables of value, format and expected text through one loop, with separate
 * tables for double, float and integer because the type affects the digits. The Format tests build
 * on that: each item picks an argument, formats it, then pads it. The parsing tests cover accepted
 * spellings, the value left after a failure, and exact rounding, and the last one joins both
 * directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/DateTime.h"
#include "engine/Format.h"

// Expected texts are what the original runtime (modern, culture en-US) prints: shortest
// round-trip text by default, switching to E notation when the point falls past 17 digits for
// double and 9 for float (its round-trip digit counts) or more than 3 places left of the first
// digit; standard formats round half away from zero on the exact binary value; custom formats
// first cut the value to 15 (double) or 7 (float) significant digits and round that again.

namespace engine {
namespace {

struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

// Keeps the value a float up to the call. Widened to double, 0.1f would print the digits of its
// binary value instead of "0.1".
struct FloatCase {
  float value;
  const char* format;
  const char* expected;
};

struct IntCase {
  int64_t value;
  const char* format;
  const char* expected;
};

// The limits sit between neighbouring rows: 1e16 has 17 digits and prints plainly, while 1e17 has
// 18 and switches to E. On the small side 0.0001 is still plain and 0.00001 becomes "1E-05". The
// exponent has at least two digits, and a lowercase "g" gives a lowercase e.
TEST(FormatDouble, DefaultIsShortestRoundTrip) {
  const DoubleCase cases[] = {
      {0.0, "", "0"},
      {1.5, "", "1.5"},
      {100.0, "", "100"},
      {-60.0, "", "-60"},  // not "-6E+01": short digits still print plainly
      {0.1 + 0.2, "", "0.30000000000000004"},
      {1.0 / 3.0, "", "0.3333333333333333"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {1e-7, "", "1E-07"},
      {1e16, "", "10000000000000000"},
      {1e17, "", "1E+17"},
      {1e20, "", "1E+20"},
      {123456789012345680.0, "", "1.2345678901234568E+17"},
      {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
      {5e-324, "", "5E-324"},
      {1.5, "R", "1.5"},
      {1.5, "G", "1.5"},
      {1e20, "g", "1e+20"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

// The switch comes earlier than for double: 1e8 has nine digits and stays plain, 1e9 has ten and
// becomes "1E+09".
TEST(FormatFloat, DefaultIsSinglePrecisionShortest) {
  const FloatCase cases[] = {
      {1.5f, "", "1.5"},
      {0.1f, "", "0.1"},  // not the double expansion 0.100000001490116
      {1.0f / 3.0f, "", "0.33333334"},
      {1e8f, "", "100000000"},
      {1e9f, "", "1E+09"},
      {16777216.0f, "", "16777216"},
      {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
      {-0.0f, "", "-0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

// Exact halves go away from zero, so 2.5 gives 3 where rounding to even would give 2. A value such
// as 2.675 is not a half at all, since the stored double lies just below it. Without a precision,
// F, N and P use two decimals and E uses six. E pads its exponent to three digits, G to two. P
// multiplies by 100 first, so 1234.5 gives 123,450%.
TEST(FormatDouble, StandardFormatsRoundTheExactBinaryValue) {
  const DoubleCase cases[] = {
      {2.5, "F0", "3"},
      {3.5, "F0", "4"},
      {0.125, "F2", "0.13"},
      {2.675, "F2", "2.67"},  // the double is 2.67499999...
      {1.005, "F2", "1.00"},  // 1.00499999...
      {1234.5678, "F", "1234.57"},
      {1e23, "F0", "99999999999999991611392"},
      {0.1, "F20", "0.10000000000000000555"},
      {-7.0, "F1", "-7.0"},
      {1234567.891, "N2", "1,234,567.89"},
      {1234.5, "N", "1,234.50"},
      {999.5, "N0", "1,000"},
      {0.5, "N0", "1"},
      {-1234.5, "N1", "-1,234.5"},
      {0.125, "P", "12.50%"},
      {0.125, "P1", "12.5%"},
      {1234.5, "P0", "123,450%"},
      {-0.5, "P0", "-50%"},
      {12345.6789, "E", "1.234568E+004"},
      {12345.6789, "e3", "1.235e+004"},
      {0.0, "E2", "0.00E+000"},
      {1.0, "E0", "1E+000"},
      {0.00012, "E1", "1.2E-004"},
      {1234.5, "G3", "1.23E+03"},
      {0.0001234, "G2", "0.00012"},
      {100.0, "G2", "1E+02"},
      {0.1, "G20", "0.10000000000000000555"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

// The float's own binary value decides the rounding. 1.45f lies just above 1.45 and gives 1.5,
// while the double 1.45 lies just below and would give 1.4.
TEST(FormatFloat, StandardFormatsUseTheFloatsOwnValue) {
  const FloatCase cases[] = {
      {2.675f, "F2", "2.67"},  // 2.6749999523...
      {1.45f, "F1", "1.5"},    // 1.4500000476...
      {0.1f, "F10", "0.1000000015"}, {12.5f, "N0", "13"}, {0.3f, "P0", "30%"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

TEST(FormatDouble, NegativeZeroKeepsItsSignInStandardFormatsOnly) {
  // The modern runtime prints "-0" for negative zero and keeps the sign of a negative value that
  // rounds to zero in standard formats; a custom format prints no sign for a zero result.
  const DoubleCase cases[] = {
      {-0.0, "", "-0"},       {-0.0, "F2", "-0.00"},     {-0.001, "F2", "-0.00"},
      {-0.001, "N1", "-0.0"}, {-0.0, "E1", "-0.0E+000"}, {-0.001, "0.00", "0.00"},
      {-0.0, "0.0", "0.0"},   {-0.4, "0", "0"},          {-0.5, "0", "-1"},
      {-0.5, "0.0", "-0.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

// A 0 prints a digit even when there is none to show, a # does not, so zero with "#" prints
// nothing. Semicolons split the format into positive, negative and zero sections. The negative
// section supplies its own sign, so -5 with "0;(0)" is "(5)" with no minus. The zero section is
// chosen after rounding.
TEST(FormatDouble, CustomFormats) {
  // Scaling happens before rounding: one comma ahead of the point turns 1234567 into 1234.567,
  // shown as 1,235, and two turn it into 1.234567, shown as 1.2. Percent multiplies by 100 and per
  // mille by 1000. NaN and infinity ignore the format.
  const DoubleCase cases[] = {
      {5.0, "00", "05"},
      {1.5, "0.##", "1.5"},
      {1.0, "0.##", "1"},
      {1.456, "0.##", "1.46"},
      {60.0, "0.", "60"},  // a point with no decimals after it prints nothing
      {0.5, "#.##", ".5"},
      {0.0, "#", ""},
      {0.0, "0.00", "0.00"},
      {1234567.0, "#,##0", "1,234,567"},
      {1234.5, "#,#.00", "1,234.50"},
      {1234567.0, "#,##0,", "1,235"},  // a comma before the point divides by 1000
      {1234567.0, "0,,.0", "1.2"},
      {0.5, "0%", "50%"},
      {0.0123, "0.0\xE2\x80\xB0", "12.3\xE2\x80\xB0"},  // per mille
      {12345.0, "0.00E+00", "1.23E+04"},
      {12345.0, "0.0e0", "1.2e4"},
      {0.00012, "0.0E-0", "1.2E-4"},
      {-5.0, "0;(0)", "(5)"},
      {5.0, "0;(0)", "5"},
      {0.0, "0;(0);zero", "zero"},
      {-0.001, "0;(0);zero", "zero"},  // rounds to zero, so the zero section
      {1.0, "'#'0\\#", "#1#"},
      {12.0, "abc", "abc"},
      {42.0, "\"[\"0\"]\"", "[42]"},
      {2.675, "0.00", "2.68"},  // cut to 15 digits (2.67500000000000) before rounding
      {0.45, "0.0", "0.5"},
      {0.1, "0.0000000000000000000", "0.1000000000000000000"},
      {std::nan(""), "0.00", "NaN"},
      {-std::numeric_limits<double>::infinity(), "0.0", "-Infinity"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

// The cut to seven digits hides the float's binary tail: 0.1f shows as 0.1000000000 here, while
// F10 shows 0.1000000015. Rounding may also carry into a new digit, as 999.9996f does with three
// decimals.
TEST(FormatFloat, CustomFormatsCutToSevenDigits) {
  const FloatCase cases[] = {
      {5.5f, "00", "06"},
      {0.1f, "0.0000000000", "0.1000000000"},
      {0.45f, "0.0", "0.5"},  // 0.4499999881 shows as 0.4500000, which rounds up
      {999.9996f, "0.000", "1000.000"},
      {123.456f, "0.00", "123.46"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

// D and X take a minimum number of digits, and the minus sign is not counted, so -5 with D3 is
// "-005". The comma scales as it does for doubles: 1500 becomes 1.5 and rounds to 2, and 15
// becomes 0.015 and rounds to 0. The lowest int64 is included because its magnitude does not fit
// an int64, so simply negating it would overflow.
TEST(FormatInteger, StandardAndCustomFormats) {
  const IntCase cases[] = {
      {0, "", "0"},
      {-5, "D3", "-005"},
      {42, "D", "42"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {1234, "N", "1,234.00"},
      {1234, "N0", "1,234"},
      {-1234567, "N0", "-1,234,567"},
      {12345, "G3", "1.23E+04"},
      {12345, "G", "12345"},
      {5, "P0", "500%"},
      {-7, "F1", "-7.0"},
      {42, "E2", "4.20E+001"},
      {5, "00", "05"},
      {1234567, "#,##0", "1,234,567"},
      {15, "0,", "0"},
      {-100, "0,", "0"},  // an integer rounded to zero loses its sign
      {1500, "0,", "2"},
      {0, "#", ""},
      {-3, "0;minus 0", "minus 3"},
      {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
}

// The argument's type has to reach the formatter unchanged. If -1 were widened to 64 bits first,
// an int32_t would print sixteen F digits instead of eight. An int8_t counts as a number here,
// unlike a char, which prints as its character.
TEST(FormatInteger, HexShowsTheTwosComplementOfTheValuesOwnWidth) {
  EXPECT_EQ(ToString(int32_t{-1}, "X"), "FFFFFFFF");
  EXPECT_EQ(ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(ToString(int8_t{-1}, "X"), "FF");
  // The largest uint64_t does not fit an int64_t; passing through one would print -1.
  EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(ToString(std::numeric_limits<int32_t>::min()), "-2147483648");
}

TEST(FormatValue, OtherTypes) {
  EXPECT_EQ(ToString(true), "True");
  EXPECT_EQ(ToString(false, "F2"), "False");  // the format does not apply
  EXPECT_EQ(ToString('x'), "x");
  EXPECT_EQ(ToString("text", "0.00"), "text");
  // The cast gives the null pointer the type of a C string, which selects that overload.
  EXPECT_EQ(ToString(static_cast<const char*>(nullptr)), "");
  EXPECT_EQ(ToString(std::numeric_limits<double>::infinity()), "Infinity");
  EXPECT_EQ(ToString(std::nanf("")), "NaN");
}

// Whether a letter is allowed depends on the value: "R" works for a double but not for an int,
// while "X" and "D" work for integers but not for floating point. K is refused for an int as well.
TEST(FormatValue, UnknownStandardFormatsThrow) {
  EXPECT_THROW(ToString(5, "R"), std::invalid_argument);
  EXPECT_THROW(ToString(5, "K"), std::invalid_argument);
  EXPECT_THROW(ToString(1.0, "X"), std::invalid_argument);
  EXPECT_THROW(ToString(1.0f, "D2"), std::invalid_argument);
}

// Items may repeat and come in any order. Doubled braces stand for one literal brace, so "{{{0}}}"
// reads as a brace, item 0 and a brace. Each item applies its own format, which is why 9.99f with
// "00" shows as 10.
TEST(FormatComposite, FillsItems) {
  EXPECT_EQ(Format("{0:00}:{1:00}", 5, 7), "05:07");
  EXPECT_EQ(Format("{0} ({1:00}:{2:00})", "Wave", 1, 9.99f), "Wave (01:10)");
  EXPECT_EQ(Format("FPS: {0:0.}", 60.0f), "FPS: 60");
  EXPECT_EQ(Format("{0}%", ToString(0.5f * 100, "F0")), "50%");
  EXPECT_EQ(Format("{1}{0}{1}", 'a', std::string("b")), "bab");
  EXPECT_EQ(Format("{{{0}}} {{}}", 1), "{1} {}");
  EXPECT_EQ(Format("no items"), "no items");
  EXPECT_EQ(Format("{0 ,3}", 1), "  1");  // spaces may follow the index and the alignment
}

// A positive width pads on the left, a negative one on the right, and text that is already wider
// is never cut. The value is formatted before it is padded, so 3.14159 with F2 is four characters
// and gets two spaces. Counting bytes would be wrong here: é takes two bytes but one unit, the
// emoji four bytes and two units.
TEST(FormatComposite, AlignmentPadsByUtf16Units) {
  EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
  EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
  EXPECT_EQ(Format("[{0,6:F2}]", 3.14159), "[  3.14]");
  EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
  EXPECT_EQ(Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");                 // é is one unit
  EXPECT_EQ(Format("[{0,3}]", "\xF0\x9F\x98\x80"), "[ \xF0\x9F\x98\x80]");  // an emoji is two
}

TEST(FormatComposite, FormattableObjects) {
  const DateTime date(2024, 3, 5, 7, 8, 9, 45);
  // Everything after the first colon goes to the date as its format, so the colons inside HH:mm:ss
  // don't end it. The 45 milliseconds fill fff as 045.
  EXPECT_EQ(Format("== {0:yyyy-MM-dd HH:mm:ss.fff} ==", date), "== 2024-03-05 07:08:09.045 ==");
  EXPECT_EQ(Format("{0}", DateTime(2024, 3, 5)), "3/5/2024 12:00:00 AM");
  EXPECT_EQ(Format("{0}", TimeSpan::FromSeconds(90.5)), "00:01:30.5000000");
}

TEST(FormatComposite, MalformedCompositesThrow) {
  // Two arguments are passed, so "{0}{2}" and "{1000000}" fail for an index out of range and the
  // rest for their syntax. A space before the index is refused, though one after it is accepted.
  for (const char* bad : {"{", "}", "{0", "{a}", "{ 0}", "{0,}", "{0,-}", "{0:{}}", "{0:x", "a}b",
                          "{0}{2}", "{0;1}", "{1000000}"}) {
    EXPECT_THROW(Format(bad, 1, 2), std::invalid_argument) << bad;
  }
}

// White space around the number and leading zeros are fine. Thousands commas, a decimal point,
// hex, inner spaces and a second sign are not. A number outside the int range is a failure and is
// not clamped, so 2147483648 is refused while 2147483647 is read.
TEST(FormatParse, Integers) {
  struct Case {
    const char* text;
    bool ok;
    int64_t value;
  };
  const Case ints[] = {
      {"12", true, 12},
      {" -12 ", true, -12},
      {"+5", true, 5},
      {"\t7\n", true, 7},
      {"00012", true, 12},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483648LL},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"1,000", false, 0},
      {"1.0", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"1 2", false, 0},
      {"0x10", false, 0},
      {"--1", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const auto& c : ints) {
    // Starts at a value that no row expects, so the check below proves that a failed parse writes
    // 0 rather than leaving the variable alone.
    int32_t value = 99;
    EXPECT_EQ(TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
  int64_t value = 0;
  EXPECT_TRUE(TryParseLong("-9223372036854775808", value));
  EXPECT_EQ(value, std::numeric_limits<int64_t>::min());
  EXPECT_TRUE(TryParseLong(" 9223372036854775807 ", value));
  EXPECT_EQ(value, std::numeric_limits<int64_t>::max());
  // The variable still holds the largest int64 from the line above, so the 0 below comes from this
  // failed call.
  EXPECT_FALSE(TryParseLong("9223372036854775808", value));
  EXPECT_EQ(value, 0);
}

// Unlike integers, these accept commas, but only after a first digit: "1,,2" is 12 and ",5" fails.
// Too large an exponent still succeeds and gives infinity, and too small a one gives 0. Infinity
// has to be spelled out in full, in either case, so "Inf" fails, and so does hex notation.
TEST(FormatParse, FloatingPoint) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"1.5", true, 1.5},       {" -1.5e3 ", true, -1500}, {"1,234.5", true, 1234.5},
      {"1,,2", true, 12},       {".5", true, 0.5},         {"5.", true, 5},
      {"2E-2", true, 0.02},     {"Infinity", true, inf},   {"-infinity", true, -inf},
      {"+Infinity", true, inf}, {"1e400", true, inf},      {"-1e400", true, -inf},
      {"1e-400", true, 0},      {",5", false, 0},          {"1e", false, 0},
      {"1e+", false, 0},        {".", false, 0},           {"1.2.3", false, 0},
      {"", false, 0},           {"1,5e", false, 0},        {"0x1p3", false, 0},
      {"Inf", false, 0},
  };
  for (const auto& c : cases) {
    double value = 99;
    EXPECT_EQ(TryParseDouble(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
  // NaN is checked outside the table because it equals nothing, itself included.
  double nan = 0;
  EXPECT_TRUE(TryParseDouble(" nan ", nan));
  EXPECT_TRUE(std::isnan(nan));
  double negativeZero = 1;
  EXPECT_TRUE(TryParseDouble("-0", negativeZero));
  // -0.0 and 0.0 compare equal, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(FormatParse, FloatsRoundOnceFromDecimal) {
  float value = 0;
  EXPECT_TRUE(TryParseFloat("0.1", value));
  EXPECT_EQ(value, 0.1f);
  EXPECT_TRUE(TryParseFloat("3.4028235e38", value));
  EXPECT_EQ(value, std::numeric_limits<float>::max());
  // Past half-way to the next power of two a float overflows, which reads as infinity.
  EXPECT_TRUE(TryParseFloat("3.4028236e38", value));
  EXPECT_EQ(value, std::numeric_limits<float>::infinity());
  // Far below the smallest float, so it becomes zero, yet the parse succeeds and the minus sign is
  // kept.
  EXPECT_TRUE(TryParseFloat("-1e-50", value));
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(std::signbit(value));
  // 1 + 2^-24 is exactly half-way between two floats and goes to the even one. One more digit
  // must round up; a detour through double would lose that digit and round down.
  EXPECT_TRUE(TryParseFloat("1.000000059604644775390625", value));
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(TryParseFloat("1.000000059604644775390626", value));
  // nextafter gives the float directly above 1, the upper of the two neighbours that the text lies
  // between.
  EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
}

// Default text has to carry enough digits to restore the very same value, so the comparison is
// exact and has no tolerance. The values include ones that print in E notation, such as -2.5e17,
// so the parser must accept what the formatter writes.
TEST(FormatParse, TextRoundTrips) {
  for (double d : {0.1, 1.0 / 3.0, 1e-300, 123456.789, -2.5e17}) {
    double back = 0;
    ASSERT_TRUE(TryParseDouble(ToString(d), back)) << d;
    EXPECT_EQ(back, d);
  }
  // 16777217 is 2^24 + 1 and has no float of its own, so the literal is already 16777216 before it
  // is formatted; the round trip is measured from that value.
  for (float f : {0.1f, 1.0f / 3.0f, 1e-30f, 16777217.0f, -3.75f}) {
    float back = 0;
    ASSERT_TRUE(TryParseFloat(ToString(f), back)) << f;
    EXPECT_EQ(back, f);
  }
}

}  // namespace
}  // namespace engine
