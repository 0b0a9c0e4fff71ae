#pragma once
#include <imgui.h>

#include "engine/Color.h"

namespace engine {

// Text that stays readable over the 3D view: drawn over a one-pixel ring of its outline colour,
// the ring four copies set off diagonally (fewer glyph walks than eight for the same edge).
// Allocates nothing once the draw list has grown.
struct OutlinedText {
  static constexpr float kOffset = 1;

  // Dark and translucent behind light text, light behind dark text; fades with the text's alpha.
  static Color RingFor(Color text);

  static void Add(ImDrawList& list, ImFont* font, float size, ImVec2 at, ImU32 color, ImU32 ring, const char* begin,
                  const char* end);
};

}  // namespace engine
