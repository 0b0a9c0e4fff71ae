/*
 * Lights a cell by setting its background's alpha to 1 and, for a gamepad, showing its
 * SchemeFrame; Awake starts the cell unlit.
 */
#include "src/heroes/SchemeSelectController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/SchemeFrame.h"

namespace heroes {

void SchemeSelectController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("SelectingBg", &SchemeSelectController::selectingBgCnvsGrp_);
  t.Widget("Frame", &SchemeSelectController::frame_);
}

void SchemeSelectController::Awake() { Deselect(); }

// Without gamepad the frame is left as it is, so one shown earlier stays until Deselect.
void SchemeSelectController::Select(bool gamepad) {
  if (gamepad) {
    if (SchemeFrame* frame = frame_.get()) frame->Show();
  }
  if (engine::CanvasGroup* bg = selectingBgCnvsGrp_.get()) bg->set_alpha(1);
}

void SchemeSelectController::Deselect() {
  if (engine::CanvasGroup* bg = selectingBgCnvsGrp_.get()) bg->set_alpha(0);
  if (SchemeFrame* frame = frame_.get()) frame->Hide();
}

// Follows the background alone; a missing background reads as not selected.
bool SchemeSelectController::isSelected() const {
  const engine::CanvasGroup* bg = selectingBgCnvsGrp_.get();
  return bg && bg->alpha() > 0;
}

bool SchemeSelectController::isFrameShown() const {
  const SchemeFrame* frame = frame_.get();
  return frame && frame->shown();
}

}  // namespace heroes
