#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}

namespace ui {
class GamepadPressButtonController;
}

namespace hud {

// The modal connection-problem overlay with its gamepad confirm prompt: while shown, its reconnect
// button has the pad.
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
  engine::Ref<ui::GamepadPressButtonController> reconnectPad_;
};

}  // namespace hud
