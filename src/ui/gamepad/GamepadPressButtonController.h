#pragma once
#include "engine/Ref.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class Button;
class WidgetTable;
}

namespace ui {

// The pad's side of a panel with one button: while active, the pad's use (or Return) presses the
// button on its object. The panel activates it when it shows the button and deactivates it when it
// hides it.
class GamepadPressButtonController final : public GamepadWindowController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Update() override;

 private:
  engine::Ref<engine::Button> button_;
};

}  // namespace ui
