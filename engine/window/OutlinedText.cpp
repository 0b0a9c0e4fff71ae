/*
 * Draws text in up to five passes over the same glyphs, the four ring copies first and the text
 * itself last, so that it covers the middle of its ring.
 */
#include "engine/window/OutlinedText.h"

namespace engine {

Color OutlinedText::RingFor(Color text) {
  // Weighs the channels by how bright the eye finds them: pure red gives 0.299 and takes the white
  // ring, pure green 0.587 and the dark one.
  const float luminance = 0.299f * text.r + 0.587f * text.g + 0.114f * text.b;
  Color ring = luminance > 0.35f ? Color(0.02f, 0.02f, 0.04f) : Color(1, 1, 1);
  ring.a = text.a * 0.8f;
  return ring;
}

void OutlinedText::Add(ImDrawList& list, ImFont* font, float size, ImVec2 at, ImU32 color, ImU32 ring,
                       const char* begin, const char* end) {
  if ((ring & IM_COL32_A_MASK) != 0) {
    for (const ImVec2 step : {ImVec2(-kOffset, -kOffset), ImVec2(kOffset, -kOffset), ImVec2(-kOffset, kOffset),
                              ImVec2(kOffset, kOffset)}) {
      list.AddText(font, size, ImVec2(at.x + step.x, at.y + step.y), ring, begin, end);
    }
  }
  list.AddText(font, size, at, color, begin, end);
}

}  // namespace engine
