#pragma once
#include <string_view>

#include "engine/ui/TextMeasure.h"

struct ImFont;

namespace engine {

// The window font's measure of text, installed for the window's context; without a font (before
// the window opens, after it closes) it falls back to the default measure.
class FontTextMeasure final : public TextMeasure {
 public:
  void set_font(ImFont* font) { font_ = font; }
  float Width(std::string_view utf8, float size) const override;

 private:
  ImFont* font_ = nullptr;
};

}  // namespace engine
