#pragma once
#include <string_view>

namespace engine {

// How wide a piece of text is drawn at a font size, in pixels. Layout (a text's preferred width)
// and the window's painter both ask the installed one (engine::Installed), so a text is laid out
// as wide as it is drawn. The window installs its font's measure; the default takes each
// character as one advance of the window's default font, a monospaced 7 pixels at size 13.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float Width(std::string_view utf8, float size) const;
};

}  // namespace engine
