/*
 * Prepares the start screen's hints once in Awake and refreshes the canvases on every enable.
 */
#include "src/ui/menu/StartMenuController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void StartMenuController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("startTooltip", &StartMenuController::startTooltip_);
  t.Widget("gamepadTooltip", &StartMenuController::gamepadTooltip_);
}

void StartMenuController::Awake() {
  for (engine::CanvasGroup* tooltip : {startTooltip_.get(), gamepadTooltip_.get()}) {
    tooltip->set_alpha(0);
    // Zero alpha only makes a group transparent; these two settings keep the unseen hint from
    // taking input or blocking what lies behind it.
    tooltip->set_interactable(false);
    tooltip->set_blocksRaycasts(false);
  }
}

void StartMenuController::OnEnable() { engine::CanvasRegistry::Get().UpdateAll(); }

}  // namespace ui
