/*
 * Joins a settings dropdown to the pad. Activate opens the list and hands its items to the
 * highlighter; a picked option comes back as a global event, which sets the value and asks for the
 * current element to be deactivated.
 */
#include "src/ui/gamepad/SettingsDropdownController.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/GamepadSettingsEvents.h"
#include "src/ui/gamepad/GamepadSettingsDropdownController.h"

namespace ui {

void SettingsDropdownController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Dropdown", &SettingsDropdownController::dropdown_);
  t.Widget("Dropdown", &SettingsDropdownController::highlighter_);
}

void SettingsDropdownController::Awake() {
  subs_.Add<core::GamepadDropdownOptionSelectEvent>(this, &SettingsDropdownController::OnOptionSelect);
}

void SettingsDropdownController::Activate() {
  GamepadSettingsElementController::Activate();
  dropdown_->Show();
  highlighter_->SetList(dropdown_->items());
  // The list has to be handed over first, as the highlighted index refers to its items.
  highlighter_->HighlightOption(dropdown_->value());
  core::GlobalEventManager::Get().GetEvent<core::GamepadDropdownShowEvent>().Publish(true);
}

void SettingsDropdownController::Deactivate() {
  GamepadSettingsElementController::Deactivate();
  core::GlobalEventManager::Get().GetEvent<core::GamepadDropdownShowEvent>().Publish(false);
  // The highlighter is emptied before the list hides, so it keeps no items of a closed dropdown.
  highlighter_->SetList({});
  dropdown_->Hide();
}

void SettingsDropdownController::OnOptionSelect(const int& index) {
  // The event is global and reaches every dropdown row, so only the active one may take the value.
  if (!isActive()) return;
  dropdown_->set_value(index);
  core::GlobalEventManager::Get().GetEvent<core::GamepadSettingsDeactivateCurrentElement>().Publish();
}

}  // namespace ui
