#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/Utf16.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
  return TextRun::Parse(text_, color(), static_cast<float>(fontSize_), bold_, richText_);
}

float Text::preferredWidth() const {
  float widest = 0;
  float line = 0;
  for (const TextRun& run : Runs()) {
    line += static_cast<float>(Utf16Length(run.text)) * run.size * 0.5f;
    if (run.lineBreak) {
      widest = std::max(widest, line);
      line = 0;
    }
  }
  return std::max(widest, line);
}

float Text::preferredHeight() const {
  float height = 0;
  float line = 0;
  for (const TextRun& run : Runs()) {
    line = std::max(line, run.size * 1.15f);
    if (run.lineBreak) {
      height += line;
      line = 0;
    }
  }
  return height + std::max(line, text_.empty() ? 0.0f : static_cast<float>(fontSize_) * 1.15f);
}

}  // namespace engine
