/*
 * Keeps one card of the librarian panel highlighted. SetSkills only stores the cards; the
 * highlight moves when SelectCurrentElement is called, which first brings the index into range and
 * then redraws every card.
 */
#include "src/ui/gamepad/ScrollOfLibrarianGamepadController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/perks/ChoseElementController.h"

namespace ui {

void ScrollOfLibrarianGamepadController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("GamepadHint", &ScrollOfLibrarianGamepadController::tooltipCnvsGr_);
}

void ScrollOfLibrarianGamepadController::Deactivate() {
  if (engine::CanvasGroup* hint = tooltipCnvsGr_.get()) hint->set_alpha(0);
  isSelecting_ = false;
  GamepadWindowController::Deactivate();
}

void ScrollOfLibrarianGamepadController::SetSkills(const std::vector<engine::Ref<perks::ChoseElementController>>& skills) {
  skills_ = skills;
}

void ScrollOfLibrarianGamepadController::SelectCurrentElement() {
  const int count = static_cast<int>(skills_.size());
  // With 4 cards, index 4 goes to 0 and index -1 goes to 3. Larger overshoots land on the same
  // ends, with no modulo.
  if (currSkill_ >= count) currSkill_ = 0;
  if (currSkill_ < 0) currSkill_ = count - 1;
  // All cards are cleared first, so the previous index need not be remembered.
  for (const engine::Ref<perks::ChoseElementController>& skill : skills_) {
    if (perks::ChoseElementController* card = skill.get()) card->DisableHighline();
  }
  if (currSkill_ < 0) return;
  if (perks::ChoseElementController* card = skills_[static_cast<std::size_t>(currSkill_)].get()) card->Highline();
}

}  // namespace ui
