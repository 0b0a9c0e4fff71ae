#pragma once

struct ImDrawList;

namespace engine {

class CameraView;
struct FrameRecord;

// Draws the current context's world labels (engine::WorldLabel) over their characters into an ImGui
// draw list: the health bar centred over the anchor on a dark edge, the level number left of it (on
// the anchor when there is no bar), the name above, both texts outlined (OutlinedText) to stay
// readable over the floor. A label behind the camera, off the screen or fully transparent is left
// out. While the record records, each drawn name, level and bar is appended to it.
class LabelPainter {
 public:
  static constexpr float kBarWidth = 56;  // pixels, for a bar width of 1
  static constexpr float kBarHeight = 7;
  static constexpr float kFontSize = 15;

  static void Paint(ImDrawList& list, const CameraView& view, FrameRecord& record);
};

}  // namespace engine
