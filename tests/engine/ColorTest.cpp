/*
 * Pins how Color reads and writes HTML colour text and how its arithmetic and comparison treat the
 * four channels. The parsing tests run tables of strings through TryParseHtmlString and check both
 * its return value and the colour it leaves behind.
 */
#include <gtest/gtest.h>

#include "engine/Color.h"

namespace engine {
namespace {

testing::AssertionResult SameColor(const Color& actual, const Color& expected) {
  // Exact comparison on purpose: Color's own == accepts a difference of 1e-6 and could hide a
  // small parsing error.
  if (actual.r == expected.r && actual.g == expected.g && actual.b == expected.b &&
      actual.a == expected.a)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ")";
}

TEST(Color, ParsesHtmlStrings) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Short forms double each digit, so #1234 becomes 11, 22, 33 and alpha 44. Hex digits may be in
  // either case.
  const Case cases[] = {
      {"#FF0000", Color::FromBytes(255, 0, 0)},
      {"#ff8000", Color::FromBytes(255, 128, 0)},
      {"#f00", Color::FromBytes(255, 0, 0)},
      {"#1234", Color::FromBytes(0x11, 0x22, 0x33, 0x44)},
      {"#0000FF80", Color::FromBytes(0, 0, 255, 128)},
      {"red", Color::FromBytes(255, 0, 0)},
      {"DarkBlue", Color::FromBytes(0, 0, 160)},
      {"orange", Color::FromBytes(255, 165, 0)},
      {"lightblue", Color::FromBytes(173, 216, 230)},
      {"grey", Color::FromBytes(128, 128, 128)},
      {"green", Color::FromBytes(0, 128, 0)},  // the HTML green, not (0, 1, 0)
      {"magenta", Color::FromBytes(255, 0, 255)},
  };
  for (const auto& c : cases) {
    Color color;
    EXPECT_TRUE(TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_TRUE(SameColor(color, c.expected)) << c.text;
  }
}

TEST(Color, RejectsBadHtmlStrings) {
  // The bad lengths are 0, 2, 5 and 7 digits. Surrounding spaces are not trimmed, and gray is
  // refused although grey is a known name.
  for (const char* bad : {"FF0000", "#12", "#12345", "#1234567", "#GG0000", "", "#", "reddish",
                          "#FF0000 ", " red", "gray"}) {
    // Starts as white so that the check below proves a failed parse overwrites the output with
    // clear.
    Color color = Color::white;
    EXPECT_FALSE(TryParseHtmlString(bad, color)) << bad;
    EXPECT_TRUE(SameColor(color, Color::clear)) << bad;
  }
}

TEST(Color, HtmlTextRoundsClampsAndRoundTrips) {
  // 0.5 * 255 = 127.5 rounds to the even 128; 0.25 * 255 = 63.75 to 64.
  EXPECT_EQ(ToHtmlStringRGB(Color(1.0f, 0.5f, 0.25f)), "FF8040");
  // Channels clamp before rounding: 2.0 gives FF, -1.0 gives 00, and 0.2 * 255 = 51 is 33 in hex.
  EXPECT_EQ(ToHtmlStringRGB(Color(2.0f, -1.0f, 0.2f)), "FF0033");
  EXPECT_EQ(ToHtmlStringRGB(Color::yellow), "FFEB04");
  EXPECT_EQ(ToHtmlStringRGBA(Color(1, 1, 1, 0)), "FFFFFF00");
  Color parsed;
  ASSERT_TRUE(TryParseHtmlString("#1A2B3C4D", parsed));
  EXPECT_EQ(ToHtmlStringRGBA(parsed), "1A2B3C4D");
}

TEST(Color, ArithmeticAndComparison) {
  EXPECT_TRUE(SameColor(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f)));
  // Lerp holds the factor within 0 to 1, so 3 gives the end colour. LerpUnclamped runs past it: 2
  // * 0.5 = 1.
  EXPECT_TRUE(SameColor(Color::Lerp(Color::black, Color::white, 3.0f), Color::white));
  EXPECT_TRUE(
      SameColor(Color::LerpUnclamped(Color::black, Color(0.5f, 0, 0), 2.0f), Color(1, 0, 0)));
  // Scaling and adding include alpha and do not clamp, so two opaque colours add up to an alpha of
  // 2.
  EXPECT_TRUE(SameColor(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f)));
  EXPECT_TRUE(SameColor(Color::red + Color::blue, Color(1, 0, 1, 2)));
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f) == Color(0.5f + 1e-6f, 0.5f, 0.5f));
  EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f) == Color(0.51f, 0.5f, 0.5f));
  EXPECT_TRUE(Color::gray == Color::grey);
  EXPECT_EQ(Color().a, 1.0f);
}

}  // namespace
}  // namespace engine
