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
  void set_text(std::string text);
  int fontSize() const { return fontSize_; }
  void set_fontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void set_richText(bool v);
  bool bold() const { return bold_; }
  void set_bold(bool v);
  // A ring of this colour round the glyphs, for texts over the 3D view; clear (the default) draws none.
  Color outline() const { return outline_; }
  void set_outline(Color c) { outline_ = c; }
  // Lines break between words to keep within the rectangle's width.
  bool wrap() const { return wrap_; }
  void set_wrap(bool v);

  // What is drawn: runs of one colour, size and weight, each ending a line where "\n" stood (or,
  // wrapping, where the width ran out). Parsed again only after the text, its style, its colour or
  // its wrapping width changed, so drawing a steady text allocates nothing.
  const std::vector<TextRun>& runs() const;
  // The widest line as the installed TextMeasure measures its runs; 1.15 line height.
  float preferredWidth() const;
  float preferredHeight() const;

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool bold_ = false;
  bool wrap_ = false;
  Color outline_ = Color::clear;
  mutable std::vector<TextRun> runs_;
  mutable Color runsColor_;
  mutable float runsWidth_ = 0;
  mutable bool runsStale_ = true;
};

}  // namespace engine
