#pragma once
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadSettingsElementController.h"

namespace engine {
class Dropdown;
class WidgetTable;
}  // namespace engine

namespace ui {

class GamepadSettingsDropdownController;

// A dropdown row: taken up by the pad, its list opens on the chosen option; an option picked with
// the pad becomes the dropdown's value and closes the row.
class SettingsDropdownController final : public GamepadSettingsElementController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Activate() override;
  void Deactivate() override;
  GamepadSettingsDropdownController* optionsHighlighter() const { return highlighter_.get(); }

 private:
  void OnOptionSelect(const int& index);

  engine::Ref<engine::Dropdown> dropdown_;
  engine::Ref<GamepadSettingsDropdownController> highlighter_;
  core::Subscriptions subs_;
};

}  // namespace ui
