#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace ui {

// The options panel shown in the run: while it shows it counts among the HUD's open windows, the
// window-open effect runs when there is one, and the game hears that a menu is up one frame after
// each showing and hiding.
class SettingsWindowController final : public engine::Component {
 public:
  void Awake() override;

 private:
  void OnShowChange(bool shown);
  engine::Routine AnnounceMenuActive(bool active);
};

}  // namespace ui
