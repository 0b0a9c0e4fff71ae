/*
 * Turns a window's showing or hiding into a hand-over of the pad through GamepadWindowManager.
 */
#include "src/ui/gamepad/GamepadWindowController.h"

#include "engine/input/Input.h"
#include "src/ui/gamepad/GamepadWindowManager.h"

namespace ui {

void GamepadWindowController::FollowWindow(bool shown) {
  GamepadWindowManager* manager = GamepadWindowManager::Get();
  if (!shown) {
    if (manager) manager->ReturnFrom(this);
    // Also runs after ReturnFrom has deactivated this controller, so overrides must bear a second
    // call.
    Deactivate();
    return;
  }
  if (manager && engine::Input::gamepadConnected()) manager->SetWindowController(this);
}

}  // namespace ui
