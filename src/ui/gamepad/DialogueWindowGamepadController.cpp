/*
 * Moves a dialogue's continue action between the pointer's button and the pad. Activate schedules
 * the switch for the next frame, when the button is hidden, the base class takes over and the hint
 * appears; Deactivate cancels or undoes it. In between, Update turns the pad's use into the hidden
 * button's click.
 */
#include "src/ui/gamepad/DialogueWindowGamepadController.h"

#include "engine/GameObject.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/PadActions.h"

namespace ui {

void DialogueWindowGamepadController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("continueButton", &DialogueWindowGamepadController::continueBtn_);
  t.Widget("GamepadTooltip", &DialogueWindowGamepadController::gamepadTooltipCnvsGr_);
  t.Widget("GamepadTooltip/Text", &DialogueWindowGamepadController::tooltipLoc_);
}

void DialogueWindowGamepadController::Awake() {
  subs_.Add<core::GameMenuActiveEvent>(this, &DialogueWindowGamepadController::OnGameMenuActive);
  gamepadTooltipCnvsGr_->set_alpha(0);
}

void DialogueWindowGamepadController::OnGameMenuActive(const bool& active) { isGameMenuActive_ = active; }

void DialogueWindowGamepadController::Update() {
  // While the game menu is open, the same use press is left to it and the dialogue does not
  // advance.
  if (!IsActive() || isGameMenuActive_) return;
  if (!engine::InputActions::Get().GetActionDown(PadActions::kUse)) return;
  // The hidden button plays no press: its listeners hear the click at once.
  engine::ClickSource* source = continueBtn_->gameObject().GetComponent<engine::ClickSource>();
  (source ? source->onClick() : continueBtn_->onClick()).Invoke();
}

void DialogueWindowGamepadController::Activate() {
  // A second Activate before the switch replaces the waiting routine, so the switch is made once.
  if (activating_) StopCoroutine(activating_);
  activating_ = StartCoroutine(ActivateNextFrame());
}

engine::Routine DialogueWindowGamepadController::ActivateNextFrame() {
  co_await engine::NextFrame{};
  // Cleared first: the routine has done its waiting, so a later Deactivate has nothing to stop.
  activating_ = {};
  continueBtn_->gameObject().SetActive(false);
  GamepadWindowController::Activate();
  gamepadTooltipCnvsGr_->set_alpha(1);
}

void DialogueWindowGamepadController::Deactivate() {
  // Without this, a Deactivate during the one-frame wait would be followed by the switch, hiding
  // the button again.
  if (activating_) StopCoroutine(activating_);
  activating_ = {};
  continueBtn_->gameObject().SetActive(true);
  gamepadTooltipCnvsGr_->set_alpha(0);
  GamepadWindowController::Deactivate();
}

void DialogueWindowGamepadController::SetTooltipLocTerm(const std::string& term) { tooltipLoc_->SetTerm(term); }

}  // namespace ui
