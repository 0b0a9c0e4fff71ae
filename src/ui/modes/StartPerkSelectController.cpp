/*
 * Shows and hides the two highlights of a perk entry through the alpha of their canvas groups.
 */
#include "src/ui/modes/StartPerkSelectController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void StartPerkSelectController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("frame", &StartPerkSelectController::frameCnvsGrp_);
  t.Widget("bg", &StartPerkSelectController::bgCnvsGrp_);
}

void StartPerkSelectController::Select(bool gamepad) {
  // Only the chosen group is lit and the other keeps its alpha, so changing from one to the other
  // needs Deselect in between.
  if (engine::CanvasGroup* group = gamepad ? frameCnvsGrp_.get() : bgCnvsGrp_.get()) group->set_alpha(1);
}

void StartPerkSelectController::Deselect() {
  engine::CanvasGroup* frame = frameCnvsGrp_.get();
  if (!frame) return;
  frame->set_alpha(0);
  if (engine::CanvasGroup* bg = bgCnvsGrp_.get()) bg->set_alpha(0);
}

}  // namespace ui
