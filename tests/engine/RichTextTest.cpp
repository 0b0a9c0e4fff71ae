/*
 * Wraps text in rich-text tags, then strips tags again and compares the exact strings.
 */
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/RichText.h"

namespace engine {
namespace {

TEST(RichText, WrapsTextInTags) {
  EXPECT_EQ(RichText::Colored("Hi", Color::red), "<color=#FF0000>Hi</color>");
  // Channels round to the nearest byte: 0.5 * 255 = 127.5 gives 80 and 0.25 * 255 = 63.75 gives
  // 40, where truncation would give 7F and 3F.
  EXPECT_EQ(RichText::Colored("Hi", Color(0.5f, 0.25f, 1.0f)), "<color=#8040FF>Hi</color>");
  EXPECT_EQ(RichText::Colored("Hi", "#00FF00"), "<color=#00FF00>Hi</color>");
  EXPECT_EQ(RichText::Sized("Big", 42), "<size=42>Big</size>");
  EXPECT_EQ(RichText::Bold("b"), "<b>b</b>");
  EXPECT_EQ(RichText::Italic("i"), "<i>i</i>");
}

TEST(RichText, StripRemovesOnlyKnownTags) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A tag goes only if its whole name is known and its form is valid; otherwise its characters
  // stay. In "<<b>>" the inner <b> is removed and the outer brackets remain.
  const Case cases[] = {
      {"<color=#FF0000>Hi</color>", "Hi"},
      {"<b><i>x</i></b>", "x"},
      {"<size=20>big</size> small", "big small"},
      {"<u>u</u><s>s</s>", "us"},
      {"<sprite=3> gold", " gold"},
      {"<sprite name=\"coin\">", ""},
      {"<material=2>m</material>", "m"},
      {"<quad material=1 size=20 x=0.1 y=0.1 width=0.5 height=0.5/>", ""},
      {"<b/>x", "x"},
      {"<color=red>unclosed", "unclosed"},
      {"a < b and c > d", "a < b and c > d"},
      {"<br>line", "<br>line"},
      {"<bold>x</bold>", "<bold>x</bold>"},
      {"<B>x</B>", "<B>x</B>"},  // names as written, lower case
      {"</b=3>", "</b=3>"},
      {"<b", "<b"},
      {"<<b>>", "<>"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.expected) << c.text;
}

TEST(RichText, StripUndoesTheWrappers) {
  // Three tags nest here, so Strip has to remove openings and closings at several depths.
  const std::string wrapped =
      RichText::Bold(RichText::Colored(RichText::Sized("10 gold", 30), Color::yellow));
  EXPECT_EQ(RichText::Strip(wrapped), "10 gold");
}

}  // namespace
}  // namespace engine
