#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRun.h"

namespace engine {

// A string drawn in its rectangle. With richText the tags color, size and b are parsed for
// drawing and kept in text().
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void set_fontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void set_richText(bool v) { richText_ = v; }
  bool bold() const { return bold_; }
  void set_bold(bool v) { bold_ = v; }

  // What is drawn: runs of one colour, size and weight, each ending a line where "\n" stood.
  std::vector<TextRun> Runs() const;
  // Estimated from the runs: half the font size per character, 1.15 line height.
  float preferredWidth() const;
  float preferredHeight() const;

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool bold_ = false;
};

}  // namespace engine
