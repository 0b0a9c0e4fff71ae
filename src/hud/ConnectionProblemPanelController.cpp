/*
 * Show and Hide both go through SetShown, which switches the overlay, the confirm prompt and the
 * gamepad's window together. The canvas group holds the shown state, so isShown reads it from
 * there and no separate flag has to be kept in step.
 */
#include "src/hud/ConnectionProblemPanelController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/gamepad/GamepadPressButtonController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"

namespace hud {

void ConnectionProblemPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ConnectionProblemPanelController::canvasGroup_);
  t.Widget("Frame/GamepadPressButton", &ConnectionProblemPanelController::gamepadPressButton_);
  t.Widget("Frame/ReconnectButton", &ConnectionProblemPanelController::reconnectPad_);
}

void ConnectionProblemPanelController::Show() { SetShown(true); }
void ConnectionProblemPanelController::Hide() { SetShown(false); }

bool ConnectionProblemPanelController::isShown() const { return canvasGroup_->shown(); }

void ConnectionProblemPanelController::SetShown(bool shown) {
  canvasGroup_->SetShown(shown);
  gamepadPressButton_->SetActive(shown);
  ui::GamepadWindowManager* manager = ui::GamepadWindowManager::Get();
  // Without a window manager the overlay and prompt have still switched; only the pad handover is
  // left out.
  if (!manager) return;
  if (shown) {
    manager->SetWindowController(reconnectPad_.get());
  } else {
    manager->ReturnFrom(reconnectPad_.get());
  }
}

}  // namespace hud
