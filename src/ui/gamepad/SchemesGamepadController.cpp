/*
 * Drives the schemes window from the pad: Update turns presses into a tab change, a cell step or a
 * purchase. The index optionNum_ is the shared state; SelectOption brings it into range and moves
 * the highlight to it. The panel supplies the cells through SetSchemes, and SelectTab goes the
 * other way, asking the panel to show a tab. Activation runs through a coroutine, whose handle
 * lets a later Activate or Deactivate cancel it.
 */
#include "src/ui/gamepad/SchemesGamepadController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/talents/SchemeUIController.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/WrapIndex.h"

namespace ui {

void SchemesGamepadController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SchemesGamepadController::gamepadTooltipCnvsGr_);
}

void SchemesGamepadController::Awake() {
  if (engine::CanvasGroup* hint = gamepadTooltipCnvsGr_.get()) hint->set_alpha(0);
}

void SchemesGamepadController::Start() {
  optionNum_ = 0;
  subs_.Add<core::GameMenuActiveEvent>(this, &SchemesGamepadController::OnGameMenu);
}

void SchemesGamepadController::Update() {
  if (!IsActive() || isGameMenuActive_) return;
  const engine::InputActions& actions = engine::InputActions::Get();
  // At most one action is handled per frame: use comes before a tab change, and a tab change
  // before a step.
  if (actions.GetActionDown(PadActions::kUse)) {
    ApplyCurrentOption();
    return;
  }
  // Pressing both shoulders in one frame gives 0 and changes nothing. With 3 tabs, next from tab 2
  // gives 3, which wraps to 0, and previous from tab 0 gives -1, which wraps to 2.
  const int tabStep = (actions.GetActionDown(PadActions::kNextTab) ? 1 : 0) - (actions.GetActionDown(PadActions::kPrevTab) ? 1 : 0);
  if (tabStep != 0 && schemesPanelController_) {
    SelectTab(WrapIndex(curTubNum_ + tabStep, schemesPanelController_->tabsCount()));
    return;
  }
  const int step = (actions.GetActionDown(PadActions::kRight) ? 1 : 0) - (actions.GetActionDown(PadActions::kLeft) ? 1 : 0);
  if (step == 0) return;
  optionNum_ += step;
  SelectOption();
}

void SchemesGamepadController::Activate() {
  // A second call restarts the wait, so two routines never run side by side.
  if (activating_) StopCoroutine(activating_);
  activating_ = StartCoroutine(ActivateNextFrame());
}

engine::Routine SchemesGamepadController::ActivateNextFrame() {
  co_await engine::NextFrame{};
  // The handle is dropped first because the routine is past its wait and has nothing left to
  // cancel.
  activating_ = {};
  SelectOption();
  if (engine::CanvasGroup* hint = gamepadTooltipCnvsGr_.get()) hint->set_alpha(1);
  GamepadWindowController::Activate();
}

void SchemesGamepadController::Deactivate() {
  // Without this stop, a routine still waiting would highlight a cell and take the pad one frame
  // after it was let go.
  if (activating_) StopCoroutine(activating_);
  activating_ = {};
  DeselectAll();
  if (engine::CanvasGroup* hint = gamepadTooltipCnvsGr_.get()) hint->set_alpha(0);
  engine::Tooltip::Get().Hide();
  GamepadWindowController::Deactivate();
}

void SchemesGamepadController::set_schemesPanelController(heroes::SchemesPanelController* panel) {
  schemesPanelController_ = panel;
}

void SchemesGamepadController::SetSchemes(const std::vector<heroes::SchemeUIController*>& schemes) {
  // The current cell is looked up in the old list before that list is replaced. If it sat at index
  // 2 and the new list has it at 0, optionNum_ becomes 0; a cell that is gone also resets the
  // index to 0.
  const heroes::SchemeUIController* current = Current();
  const auto kept = std::find(schemes.begin(), schemes.end(), current);
  optionNum_ = current && kept != schemes.end() ? static_cast<int>(kept - schemes.begin()) : 0;
  // This must run before the assignment, while schemes_ still holds the old cells; afterwards a
  // cell missing from the new list would keep its highlight.
  DeselectAll();
  schemes_.assign(schemes.begin(), schemes.end());
  if (IsActive()) SelectOption();
}

heroes::SchemeUIController* SchemesGamepadController::Current() const {
  // The range is checked here because set_optionNum and Update can leave the index outside the
  // list until SelectOption wraps it.
  if (optionNum_ < 0 || optionNum_ >= static_cast<int>(schemes_.size())) return nullptr;
  return schemes_[static_cast<std::size_t>(optionNum_)].get();
}

void SchemesGamepadController::DeselectAll() {
  for (const engine::Ref<heroes::SchemeUIController>& scheme : schemes_) {
    if (heroes::SchemeUIController* cell = scheme.get()) cell->Deselect();
  }
}

void SchemesGamepadController::SelectOption() {
  optionNum_ = WrapIndex(optionNum_, static_cast<int>(schemes_.size()));
  DeselectAll();
  if (heroes::SchemeUIController* cell = Current()) cell->Highlight();
}

void SchemesGamepadController::ApplyCurrentOption() {
  if (heroes::SchemeUIController* cell = Current()) cell->TryApplyTalent();
}

void SchemesGamepadController::SelectTab(int tab) {
  heroes::SchemesPanelController* panel = schemesPanelController_.get();
  // With no tabs WrapIndex still returns 0, and this check turns that away.
  if (!panel || tab < 0 || tab >= panel->tabsCount()) return;
  curTubNum_ = tab;
  panel->SelectTabForGamepad(tab);
}

}  // namespace ui
