#pragma once
#include <utility>

#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"
#include "src/ui/modes/LockedModeButton.h"

namespace engine {
class WidgetTable;
}

namespace ui {

// The game-mode panel's hard-mode entry: a click switches to hard mode once it is unlocked; until
// then a lock panel covers it and says how to open it. A hard-mode quest's go-to-map button stores
// its world and switches too, once the mode is open.
class HardModeButton final : public LockedModeButton {
 public:
  static constexpr const char* openedAlertKey = "HardModeOpenedAlert";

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
  void OnQuestSelect(const std::pair<int, run::GameModeType>& quest);

  core::Subscriptions modeSubs_;
};

}  // namespace ui
