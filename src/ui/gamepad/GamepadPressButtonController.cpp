/*
 * Polls the pad's use action and, while the controller is active, presses the bound button once
 * for each time the action goes down.
 */
#include "src/ui/gamepad/GamepadPressButtonController.h"

#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/gamepad/PadActions.h"

namespace ui {

void GamepadPressButtonController::BindWidgets(engine::WidgetTable& t) { t.Widget("", &GamepadPressButtonController::button_); }

void GamepadPressButtonController::Update() {
  if (IsActive() && engine::InputActions::Get().GetActionDown(PadActions::kUse)) button_->Press();
}

}  // namespace ui
