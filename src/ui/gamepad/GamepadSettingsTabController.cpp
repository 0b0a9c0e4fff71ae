/*
 * Walks the pad through the rows of one settings page and opens or closes the framed row. Rows are
 * gathered once into two parallel lists, and curElementNum_ indexes both. HighlightElement picks
 * the row, SelectElement opens it, and DeactivateCurrentElement closes it, either on a direct call
 * or through the subscribed event.
 */
#include "src/ui/gamepad/GamepadSettingsTabController.h"

#include "engine/GameObject.h"
#include "src/ui/GamepadSettingsEvents.h"
#include "src/ui/SettingsItemSelectController.h"
#include "src/ui/gamepad/GamepadSettingsElementController.h"

namespace ui {

void GamepadSettingsTabController::Start() { CollectRows(); }

// Also at the first use: the pad may reach a page in the very frame it is switched to, before it
// ever started.
void GamepadSettingsTabController::CollectRows() {
  // Start and HighlightElement both come here; a second pass would append the rows again and
  // subscribe twice.
  if (collected_) return;
  collected_ = true;
  subs_.Add<core::GamepadSettingsDeactivateCurrentElement>(this, &GamepadSettingsTabController::DeactivateCurrentElement);
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::GameObject& row = transform().GetChild(i).gameObject();
    auto* element = row.GetComponent<GamepadSettingsElementController>();
    engine::Transform* frame = row.transform().Find("Selecting");
    auto* selecting = frame ? frame->gameObject().GetComponent<SettingsItemSelectController>() : nullptr;
    // A row lacking either part is left out of both lists, so one index names the same row in
    // each.
    if (!element || !selecting) continue;
    elements_.emplace_back(element);
    selectings_.emplace_back(selecting);
  }
}

void GamepadSettingsTabController::Deactivate() {
  HideFrames();
  // Has to run before isActive_ is cleared, because it returns at once on a page that is not
  // active.
  DeactivateCurrentElement();
  isActive_ = false;
}

void GamepadSettingsTabController::HideFrames() {
  for (const engine::Ref<SettingsItemSelectController>& frame : selectings_) {
    if (frame) frame->HideSelecting();
  }
}

void GamepadSettingsTabController::HighlightElement(int index) {
  CollectRows();
  const int count = static_cast<int>(selectings_.size());
  if (count == 0) return;
  // With 4 rows, 4 becomes 0 and -1 becomes 3. An index further out also lands on the first or
  // last row, not on a remainder.
  curElementNum_ = index >= count ? 0 : index < 0 ? count - 1 : index;
  HideFrames();
  if (SettingsItemSelectController* frame = selectings_[static_cast<std::size_t>(curElementNum_)].get()) frame->ShowSelecting();
}

void GamepadSettingsTabController::SelectElement() {
  GamepadSettingsElementController* element = CurrentElement();
  if (!element) return;
  isElementActive_ = true;
  element->Activate();
}

void GamepadSettingsTabController::DeactivateCurrentElement() {
  // The event can reach a page that is not the one being navigated, or one with no row open; both
  // are left alone.
  if (!isActive_ || !isElementActive_) return;
  if (GamepadSettingsElementController* element = CurrentElement()) element->Deactivate();
  isElementActive_ = false;
}

GamepadSettingsElementController* GamepadSettingsTabController::CurrentElement() const {
  // Until the rows are collected the list is empty, so even index 0 gives null here.
  if (curElementNum_ < 0 || curElementNum_ >= static_cast<int>(elements_.size())) return nullptr;
  return elements_[static_cast<std::size_t>(curElementNum_)].get();
}

}  // namespace ui
