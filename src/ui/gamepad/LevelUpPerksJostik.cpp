/*
 * Lets the pad choose among the level-up buttons, which the window replaces while it is open. The
 * held list is therefore only a snapshot: SelectCurrentButton and ApplyCurrentButton rebuild it
 * from the children of buttonsRoot_ before using it, and Update compares it with those children
 * each frame while selecting. currButton_ outlives the rebuilds, so it is checked against the new
 * list each time.
 */
#include "src/ui/gamepad/LevelUpPerksJostik.h"

#include <cstddef>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/InputActions.h"
#include "src/perks/LevelupButtonController.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/WrapIndex.h"

namespace ui {

void LevelUpPerksJostik::Awake() {
  buttonsRoot_ = transform().Find("Window/PerkPanel/Buttons");
  if (engine::Transform* hint = transform().Find("Window/GamepadHint")) gamepadTooltip_ = &hint->gameObject();
  subs_.Add<core::GameMenuActiveEvent>(this, &LevelUpPerksJostik::OnGameMenu);
}

// The window makes its buttons anew for each choice.
void LevelUpPerksJostik::TakeButtons() {
  buttons_.clear();
  const engine::Transform* root = buttonsRoot_.get();
  if (!root) return;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::GameObject& go = root->GetChild(i).gameObject();
    // Inactive children get no index, so stepping never stops on a hidden button.
    if (!go.activeSelf()) continue;
    if (auto* button = go.GetComponent<perks::LevelupButtonController>()) buttons_.emplace_back(button);
  }
}

void LevelUpPerksJostik::Activate() {
  GamepadWindowController::Activate();
  isSelectingMode_ = true;
  if (engine::GameObject* hint = gamepadTooltip_.get()) hint->SetActive(true);
  // Finds nothing if the buttons do not exist yet; Update selects once they appear.
  SelectCurrentButton();
}

void LevelUpPerksJostik::Deactivate() {
  if (engine::GameObject* hint = gamepadTooltip_.get()) hint->SetActive(false);
  isSelectingMode_ = false;
  GamepadWindowController::Deactivate();
}

void LevelUpPerksJostik::SelectCurrentButton() {
  TakeButtons();
  if (buttons_.empty()) return;
  // The new list may be shorter than the one the index was last used with.
  currButton_ = WrapIndex(currButton_, static_cast<int>(buttons_.size()));
  for (const engine::Ref<perks::LevelupButtonController>& button : buttons_) {
    if (perks::LevelupButtonController* shown = button.get()) shown->RemoveHighlight();
  }
  if (perks::LevelupButtonController* current = buttons_[static_cast<std::size_t>(currButton_)].get()) current->Highlight();
}

void LevelUpPerksJostik::ApplyCurrentButton() {
  TakeButtons();
  // The list was just rebuilt and the index not wrapped, so a press on a place that no longer
  // exists does nothing.
  if (currButton_ < 0 || currButton_ >= static_cast<int>(buttons_.size())) return;
  if (perks::LevelupButtonController* current = buttons_[static_cast<std::size_t>(currButton_)].get()) current->ApplyEffect();
}

bool LevelUpPerksJostik::ButtonsChanged() const {
  const engine::Transform* root = buttonsRoot_.get();
  if (!root) return false;
  std::size_t held = 0;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::GameObject& go = root->GetChild(i).gameObject();
    auto* button = go.activeSelf() ? go.GetComponent<perks::LevelupButtonController>() : nullptr;
    if (!button) continue;
    // Compares in child order: a replaced, added or reordered button shows up as a mismatch at its
    // place, even when the number of buttons is the same.
    if (held >= buttons_.size() || buttons_[held].get() != button) return true;
    ++held;
  }
  // Catches buttons missing from the end: with 3 held and the first 2 still there, held ends at 2
  // and the lists differ.
  return held != buttons_.size();
}

void LevelUpPerksJostik::Update() {
  if (!isSelectingMode_ || isGameMenuActive_) return;
  // The window makes its buttons after it shows, and again after each pick.
  if (ButtonsChanged()) SelectCurrentButton();
  const engine::InputActions& actions = engine::InputActions::Get();
  // Left and right pressed in the same frame cancel out to 0.
  const int step = (actions.GetActionDown(PadActions::kRight) ? 1 : 0) - (actions.GetActionDown(PadActions::kLeft) ? 1 : 0);
  if (step != 0) {
    currButton_ += step;
    SelectCurrentButton();
  }
  // Read after the step, so a move and a press in one frame apply the button just moved to.
  if (actions.GetActionDown(PadActions::kUse)) ApplyCurrentButton();
}

}  // namespace ui
