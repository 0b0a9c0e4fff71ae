#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The start screen's own part: its two hints start hidden, and each time it is shown the canvases
// are laid out at once so it never shows a frame out of place.
class StartMenuController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<engine::CanvasGroup> startTooltip_;
  engine::Ref<engine::CanvasGroup> gamepadTooltip_;
};

}  // namespace ui
