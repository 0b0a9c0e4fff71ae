/*
 * Shows or hides a selection frame through its canvas group alone, and starts it hidden.
 */
#include "src/ui/SettingsItemSelectController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void SettingsItemSelectController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SettingsItemSelectController::selectingCanvasGr_);
}

void SettingsItemSelectController::Awake() { HideSelecting(); }

void SettingsItemSelectController::ShowSelecting() {
  selectingCanvasGr_->set_alpha(1);
  selectingCanvasGr_->set_interactable(true);
  selectingCanvasGr_->set_blocksRaycasts(true);
}

void SettingsItemSelectController::HideSelecting() {
  selectingCanvasGr_->set_alpha(0);
  selectingCanvasGr_->set_interactable(false);
  selectingCanvasGr_->set_blocksRaycasts(false);
}

// The alpha is the only record of the state; ShowSelecting writes 1 and HideSelecting 0, so they
// must keep it in step with the input flags.
bool SettingsItemSelectController::isSelecting() const { return selectingCanvasGr_->alpha() > 0; }

}  // namespace ui
