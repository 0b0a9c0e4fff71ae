/*
 * Measures text with the window's ImGui font when one is set, otherwise through the base class.
 */
#include "engine/window/FontTextMeasure.h"

#include <imgui.h>

#include <cfloat>

namespace engine {

float FontTextMeasure::Width(std::string_view utf8, float size) const {
  if (!font_) return TextMeasure::Width(utf8, size);
  // FLT_MAX and 0 mean no width limit and no wrapping.
  return font_->CalcTextSizeA(size, FLT_MAX, 0, utf8.data(), utf8.data() + utf8.size()).x;
}

}  // namespace engine
