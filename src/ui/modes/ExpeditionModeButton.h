#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/ui/modes/LockedModeButton.h"

namespace engine {
class WidgetTable;
}

namespace ui {

// The game-mode panel's expedition entry: once unlocked, and outside a party, a click announces the
// expedition; the lock panel says how to open it, or that a party can't go. Unlocked and not seen
// yet, it raises the new-mode mark here and on the modes bar when it first shows.
class ExpeditionModeButton final : public LockedModeButton {
 public:
  static constexpr const char* openedAlertKey = "ExpeditionOpenedAlert";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void OnButtonClick();

 private:
  bool IsUnlock() const override;
  const char* OpenedAlertKey() const override { return openedAlertKey; }
  void UpdateUI() override;
  void SetLockDescriptionText() override;
  void AnnounceNewMode() override;
  void OnInfoClick();

  core::Subscriptions unlockSubs_;
};

}  // namespace ui
