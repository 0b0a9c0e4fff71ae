/*
 * Turns a number into a badge: SetCount writes the text, then picks Show or Hide, which differ
 * just in the canvas group's alpha, and shown() reads that same alpha back.
 */
#include "src/heroes/talents/FreePointsUIController.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

void FreePointsUIController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &FreePointsUIController::canvasGroup_);
  t.Widget("text", &FreePointsUIController::text_);
}

void FreePointsUIController::Awake() { Hide(); }

// With 3 the badge reads "3" at alpha 1; with 0 or a negative count the text is still written but
// alpha 0 keeps it out of sight.
void FreePointsUIController::SetCount(int count) {
  if (text_) text_->set_text(std::to_string(count));
  if (count >= 1) {
    Show();
  } else {
    Hide();
  }
}

void FreePointsUIController::Show() {
  if (canvasGroup_) canvasGroup_->set_alpha(1.0f);
}

void FreePointsUIController::Hide() {
  if (canvasGroup_) canvasGroup_->set_alpha(0.0f);
}

bool FreePointsUIController::shown() const { return canvasGroup_ && canvasGroup_->alpha() > 0.0f; }

}  // namespace heroes
