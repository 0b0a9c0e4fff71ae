/*
 * Highlights a talent cell while the pad is on the talents window. Activate schedules a routine
 * that shows the hint, returns to the start cell and then takes the pad; Deactivate cancels or
 * undoes that. The cells come from outside through set_talants, and their Refs are checked at each
 * use.
 */
#include "src/ui/gamepad/TalentsWindowGamepadController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/talents/TalantItemController.h"
#include "src/ui/GameMenuActiveEvent.h"

namespace ui {

void TalentsWindowGamepadController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("GamepadTooltip", &TalentsWindowGamepadController::tooltipCanvasGr_);
}

void TalentsWindowGamepadController::Awake() {
  subs_.Add<core::GameMenuActiveEvent>(this, &TalentsWindowGamepadController::OnGameMenu);
  if (tooltipCanvasGr_) tooltipCanvasGr_->set_alpha(0.0f);
}

void TalentsWindowGamepadController::OnGameMenu(const bool& open) { isGameMenuOpen_ = open; }

void TalentsWindowGamepadController::Activate() {
  // Only the call itself is refused; nothing is queued, so closing the game menu does not activate
  // the window by itself.
  if (isGameMenuOpen_) return;
  if (activating_) StopCoroutine(activating_);
  activating_ = StartCoroutine(ActivateNextFrame());
}

engine::Routine TalentsWindowGamepadController::ActivateNextFrame() {
  co_await engine::NextFrame{};
  activating_ = {};
  if (tooltipCanvasGr_) tooltipCanvasGr_->set_alpha(1.0f);
  // Each activation begins at the start cell again, wherever the highlight was before.
  talentIndex_ = startTalentIndex_;
  SelectTalantElement(Direction::none);
  GamepadWindowController::Activate();
}

void TalentsWindowGamepadController::Deactivate() {
  // Stopping the waiting routine keeps the hint and highlight from coming back after they are
  // cleared below.
  if (activating_) StopCoroutine(activating_);
  activating_ = {};
  if (tooltipCanvasGr_) tooltipCanvasGr_->set_alpha(0.0f);
  DeselectTalents();
  GamepadWindowController::Deactivate();
}

heroes::TalantItemController* TalentsWindowGamepadController::CellAt(int index) const {
  if (index < 0 || index >= static_cast<int>(talants_.size())) return nullptr;
  return talants_[static_cast<std::size_t>(index)].get();
}

void TalentsWindowGamepadController::SelectTalantElement(Direction) {
  DeselectTalents();
  heroes::TalantItemController* cell = CellAt(talentIndex_);
  // A cell can be listed yet hidden, so both cases fall back to oldTalentIndex_. With 5 cells,
  // start index 9 finds none and the fallback is used; if that has no cell either, nothing is
  // highlighted.
  if (!cell || !cell->gameObject().activeInHierarchy()) {
    talentIndex_ = oldTalentIndex_;
    cell = CellAt(talentIndex_);
  }
  if (cell) cell->HighlineTalent(true);
}

void TalentsWindowGamepadController::DeselectTalents() {
  for (const engine::Ref<heroes::TalantItemController>& cell : talants_) {
    if (heroes::TalantItemController* shown = cell.get()) shown->DeselectTalent();
  }
}

}  // namespace ui
