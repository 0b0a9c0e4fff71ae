#pragma once
#include <vector>

struct ImDrawList;

namespace engine {

class Canvas;
class Graphic;
struct FrameRecord;

// Draws every canvas's graphics, in draw order, into an ImGui draw list: images as coloured boxes
// labelled with their sprite, raw images likewise, texts with their rich-text runs, measured by
// the installed TextMeasure as layout measures them. screenHeight flips the UI's bottom-left
// origin to the window's top-left one. On a recording frame each drawn image and text is added to
// the record; other frames allocate nothing once the painter's lists have grown.
class UiPainter {
 public:
  void Paint(ImDrawList& list, float screenHeight, FrameRecord& record);

 private:
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine
