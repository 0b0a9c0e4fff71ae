/*
 * Checks string helpers that take UTF-8 text but measure and index it in UTF-16 units, so a
 * character beyond U+FFFF counts as two. Malformed bytes count one unit each, which keeps lengths
 * and cuts defined for any input.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Utf16.h"

namespace engine {
namespace {

constexpr const char* kEAcute = "\xC3\xA9";           // é, one unit
constexpr const char* kGrin = "\xF0\x9F\x98\x80";     // U+1F600, a surrogate pair
constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf16, LengthCountsUnits) {
  struct Case {
    std::string text;
    int units;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {kEAcute, 1},
      {"\xE2\x82\xAC", 1},  // €
      {kGrin, 2},
      {std::string("a") + kGrin + "b", 4},
      {"\xFF", 1},              // never valid
      {"\xC3", 1},              // truncated
      {"\xE2\x82", 2},          // truncated: each byte on its own
      {"\xC0\xAF", 2},          // overlong
      {"\xED\xA0\x80", 3},      // an encoded surrogate
      {"\xF4\x90\x80\x80", 4},  // above U+10FFFF
      {std::string("a\0b", 3), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(Utf16, SubstringCutsByUnits) {
  const std::string mixed = std::string("a") + kGrin + "b";
  const std::string accented = std::string("h") + kEAcute + "llo";
  struct Case {
    std::string text;
    int start;
    int length;
    std::string expected;
  };
  // In mixed the units are a = 0, the pair = 1 and 2, b = 3. Starting at 2 lands on the second
  // half of the pair, which comes out as U+FFFD, followed by b. Start 4 with length 0 is the end
  // of the text and is allowed.
  const Case cases[] = {
      {mixed, 0, 1, "a"},
      {mixed, 1, 2, kGrin},
      {mixed, 0, 4, mixed},
      {mixed, 4, 0, ""},
      {mixed, 1, 1, kReplacement},  // half a pair cannot be UTF-8
      {mixed, 2, 2, std::string(kReplacement) + "b"},
      {accented, 1, 3, std::string(kEAcute) + "ll"},
      {"x\xFFy", 1, 2, "\xFFy"},  // a bad byte is kept as it is
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf16Substring(c.text, c.start, c.length), c.expected)
        << c.text << " " << c.start << "+" << c.length;
  // Without a length the cut runs to the end.
  EXPECT_EQ(Utf16Substring(accented, 2), "llo");
}

TEST(Utf16, SubstringOutsideTheTextThrows) {
  EXPECT_THROW(Utf16Substring("abc", -1, 1), std::out_of_range);
  EXPECT_THROW(Utf16Substring("abc", 0, 4), std::out_of_range);
  // One past the end throws even for an empty cut.
  EXPECT_THROW(Utf16Substring("abc", 4, 0), std::out_of_range);
  EXPECT_THROW(Utf16Substring("abc", 1, -1), std::out_of_range);
  EXPECT_THROW(Utf16Substring("abc", 4), std::out_of_range);
  EXPECT_THROW(Utf16Substring(kGrin, 1, 2), std::out_of_range);  // two units, not four bytes
}

TEST(Utf16, ClampedSubstringStaysInside) {
  // The start is raised to 0 but the length stays 2; it is not shortened by the part before the
  // text.
  EXPECT_EQ(Utf16SubstringClamped("abc", -5, 2), "ab");
  EXPECT_EQ(Utf16SubstringClamped("abc", 2, 10), "c");
  EXPECT_EQ(Utf16SubstringClamped("abc", 5, 1), "");
  EXPECT_EQ(Utf16SubstringClamped("abc", 1, -3), "");
}

TEST(Utf16, IndexOfReturnsUnits) {
  const std::string mixed = std::string("a") + kGrin + "b";
  // The pair takes units 1 and 2, so b is at 3, while its byte offset would be 5.
  EXPECT_EQ(Utf16IndexOf(mixed, "b"), 3);
  EXPECT_EQ(Utf16IndexOf(std::string("h") + kEAcute + "llo", "l"), 2);
  EXPECT_EQ(Utf16IndexOf(mixed, kGrin), 1);
  EXPECT_EQ(Utf16IndexOf("abc", ""), 0);
  EXPECT_EQ(Utf16IndexOf("abc", "x"), -1);
  EXPECT_EQ(Utf16IndexOf("", "x"), -1);
}

}  // namespace
}  // namespace engine
