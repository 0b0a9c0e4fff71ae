#pragma once
#include <vector>

#include "engine/window/FrameRecord.h"
#include "engine/window/UiPainter.h"
#include "engine/window/WindowFont.h"

struct ImGuiContext;
struct ImFont;

namespace testing_support {

// The window's painting of the UI without a window: an ImGui context of its own with the window's
// font, into whose draw list a client's canvases are painted and recorded at the client's screen
// size. Outlives the contexts it serves (declare it before the world).
class UiRecorder {
 public:
  UiRecorder();
  ~UiRecorder();
  UiRecorder(const UiRecorder&) = delete;
  UiRecorder& operator=(const UiRecorder&) = delete;

  // In the client's context, before its first scene: its layouts measure texts with this font,
  // as the window's do.
  void MeasureWithFont() const;
  // Paints the current context's UI as the window's frame that records does, with its details.
  std::vector<engine::FrameRecord::Widget> Paint();

 private:
  ImGuiContext* imgui_ = nullptr;
  engine::WindowFont font_;
  ImFont* loaded_ = nullptr;
  engine::UiPainter painter_;
};

}  // namespace testing_support
