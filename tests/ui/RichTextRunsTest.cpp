/*
 * Checks that a name passed through RichText::Escape comes out of TextRun::Parse character for
 * character, tags included, while the colour around it still applies to every run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Color.h"
#include "engine/RichText.h"
#include "engine/ui/TextRun.h"

namespace engine {
namespace {

TEST(RichText, EscapedTextIsDrawnAsWrittenInsideColouredText) {
  for (const std::string name : {"Bob", "<color=#FF0000>Bob</color>", "<b>x</noparse>y", "</noparse>", ""}) {
    const std::string line = RichText::Colored("hi " + RichText::Escape(name) + "!", "#00FF00");
    std::string drawn;
    // The text may arrive in several runs, so the pieces are joined before comparing.
    for (const TextRun& run : TextRun::Parse(line, Color::white, 20, false, true)) {
      drawn += run.text;
      EXPECT_EQ(run.color, Color::green) << name;
      EXPECT_FALSE(run.bold) << name;
    }
    EXPECT_EQ(drawn, "hi " + name + "!");
  }
}

}  // namespace
}  // namespace engine
