#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

// A piece of text drawn alike. lineBreak: a new line starts after it.
struct TextRun {
  std::string text;
  Color color;
  float size = 14;
  bool bold = false;
  bool lineBreak = false;

  // Splits text at the tags <color=...>, </color>, <size=N>, </size>, <b>, </b> (nested as a
  // stack) and at line breaks. A tag that does not parse is kept as text; other tags too. What stands
  // between <noparse> and </noparse> is text as written.
  static std::vector<TextRun> Parse(std::string_view text, Color color, float size, bool bold, bool richText);
};

}  // namespace engine
