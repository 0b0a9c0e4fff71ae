/*
 * Keeps the two buttons and counts itself once among the HUD's open windows. Through isActive_, a
 * repeated Activate only swaps the buttons without raising the count again, and a repeated
 * Deactivate only clears them without lowering it.
 */
#include "src/hud/MessagePanelWindowGamepadController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Tooltip.h"
#include "src/hud/HUDManager.h"

namespace hud {

void MessagePanelWindowGamepadController::Activate(engine::Button* buttonOk, engine::Button* buttonReject) {
  buttonOk_ = buttonOk;
  buttonReject_ = buttonReject;
  if (isActive_) return;
  isActive_ = true;
  if (HUDManager* hud = HUDManager::Get()) hud->set_windowsOpenCount(hud->windowsOpenCount() + 1);
}

void MessagePanelWindowGamepadController::Deactivate() {
  buttonOk_ = {};
  buttonReject_ = {};
  if (!isActive_) return;
  isActive_ = false;
  if (HUDManager* hud = HUDManager::Get()) hud->RemoveOpenWindow();
  engine::Tooltip::Get().Hide();
}

}  // namespace hud
