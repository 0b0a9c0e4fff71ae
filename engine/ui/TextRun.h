#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

class TextMeasure;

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
  // Breaks lines between words so that none is wider than width as measure measures it; a word
  // wider than width stands on a line of its own. The spaces a line breaks at are dropped.
  static std::vector<TextRun> Wrap(const std::vector<TextRun>& runs, float width, const TextMeasure& measure);
};

}  // namespace engine
