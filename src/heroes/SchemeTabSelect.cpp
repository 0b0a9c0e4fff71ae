/*
 * Lights and unlights one tab by setting its background's alpha and its name's colour; the alpha
 * itself serves as the selected state. The name's starting colour is captured once, before the
 * first recolouring, so Deselect can restore it.
 */
#include "src/heroes/SchemeTabSelect.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

void SchemeTabSelect::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Name", &SchemeTabSelect::tabName_);
  t.Widget("SelectingBg", &SchemeTabSelect::selectingBgCnvsGrp_);
}

void SchemeTabSelect::Awake() { TakeDefColor(); }

// A window that wakes before its tabs may light one first: the colour is taken before any change.
void SchemeTabSelect::TakeDefColor() {
  if (hasDefColor_) return;
  engine::Text* name = tabName_.get();
  // Without a name nothing is marked as taken, so a later call tries again.
  if (!name) return;
  defColor_ = name->color();
  hasDefColor_ = true;
}

void SchemeTabSelect::Select() {
  TakeDefColor();
  onTabSelect_.Emit(this);
  if (engine::CanvasGroup* bg = selectingBgCnvsGrp_.get()) bg->set_alpha(1);
  if (engine::Text* name = tabName_.get()) name->set_color(selectingColor_);
}

void SchemeTabSelect::Deselect() {
  TakeDefColor();
  if (engine::CanvasGroup* bg = selectingBgCnvsGrp_.get()) bg->set_alpha(0);
  if (engine::Text* name = tabName_.get()) name->set_color(defColor_);
}

bool SchemeTabSelect::isSelected() const {
  const engine::CanvasGroup* bg = selectingBgCnvsGrp_.get();
  return bg && bg->alpha() > 0;
}

}  // namespace heroes
