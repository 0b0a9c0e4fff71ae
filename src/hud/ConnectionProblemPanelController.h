#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}

namespace hud {

// The modal connection-problem overlay with its gamepad confirm prompt.
class ConnectionProblemPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show();
  void Hide();
  bool isShown() const;

 private:
  void SetShown(bool shown);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> gamepadPressButton_;
};

}  // namespace hud
