#pragma once
#include "src/ui/modes/LockedModeButton.h"

namespace engine {
class WidgetTable;
}

namespace ui {

// The game-mode panel's hard-mode entry: a click switches to hard mode once it is unlocked; until
// then a lock panel covers it and says how to open it.
class HardModeButton final : public LockedModeButton {
 public:
  static constexpr const char* openedAlertKey = "HardModeOpenedAlert";

  static void BindWidgets(engine::WidgetTable& t);

  void OnButtonClick();

 private:
  bool IsUnlock() const override;
  const char* OpenedAlertKey() const override { return openedAlertKey; }
  void UpdateUI() override;
  void SetLockDescriptionText() override;
  void OnInfoClick();
};

}  // namespace ui
