/*
 * Keeps a text's runs in step with its settings and measures the text from them. The setters here
 * that affect parsing or wrapping mark the runs stale and ask for a new layout, and do neither
 * when the value stays the same. The runs are rebuilt when next asked for, by a caller or by the
 * preferred sizes.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/Installed.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

void Text::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runsStale_ = true;
  LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void Text::set_fontSize(int size) {
  if (size == fontSize_) return;
  runsStale_ = true;
  fontSize_ = size;
  LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void Text::set_richText(bool v) {
  if (v == richText_) return;
  runsStale_ = true;
  richText_ = v;
  LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void Text::set_bold(bool v) {
  if (v == bold_) return;
  runsStale_ = true;
  bold_ = v;
  LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void Text::set_wrap(bool v) {
  if (v == wrap_) return;
  runsStale_ = true;
  wrap_ = v;
  LayoutRebuilder::MarkLayoutForRebuild(transform());
}

const std::vector<TextRun>& Text::runs() const {
  // The runs carry the colour, which Graphic sets without telling the text.
  const float width = wrap_ ? rectTransform().rect().width : 0.0f;
  // Without wrapping the compared width is 0, so resizing the rectangle does not parse the text
  // again.
  if (runsStale_ || runsColor_ != color() || runsWidth_ != width) {
    runs_ = TextRun::Parse(text_, color(), static_cast<float>(fontSize_), bold_, richText_);
    // A wrapping text whose rectangle has no width yet keeps its unwrapped runs.
    if (width > 0) runs_ = TextRun::Wrap(runs_, width, Installed<TextMeasure>::Get());
    runsColor_ = color();
    runsWidth_ = width;
    runsStale_ = false;
  }
  return runs_;
}

// A line may span several runs, so widths add up until a run ends the line: 30 and 20, a break,
// then 40 gives 50.
float Text::preferredWidth() const {
  const TextMeasure& measure = Installed<TextMeasure>::Get();
  float widest = 0;
  float line = 0;
  for (const TextRun& run : runs()) {
    line += measure.Width(run.text, run.size);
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
  for (const TextRun& run : runs()) {
    line = std::max(line, run.size * 1.15f);
    if (run.lineBreak) {
      height += line;
      line = 0;
    }
  }
  // The last line counts at least the base font size, even when nothing follows the final break:
  // "a\n" at size 14 is 16.1 + 16.1 = 32.2 high. An empty text has height 0.
  return height + std::max(line, text_.empty() ? 0.0f : static_cast<float>(fontSize_) * 1.15f);
}

}  // namespace engine
