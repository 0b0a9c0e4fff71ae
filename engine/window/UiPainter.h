#pragma once

struct ImDrawList;

namespace engine {

// Draws every canvas's graphics, in draw order, into an ImGui draw list: images as coloured boxes
// labelled with their sprite, raw images likewise, texts with their rich-text runs. screenHeight
// flips the UI's bottom-left origin to the window's top-left one.
class UiPainter {
 public:
  static void Paint(ImDrawList& list, float screenHeight);
};

}  // namespace engine
