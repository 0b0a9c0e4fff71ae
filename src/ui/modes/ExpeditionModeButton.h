#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// The game-mode panel's expedition entry: once unlocked, and outside a party, a click announces the
// expedition; a lock panel says how to open it, or that a party can't go. The new-mode mark stands
// until the first opening of the game-mode panel after the unlock has been closed.
class ExpeditionModeButton final : public engine::Component {
 public:
  static constexpr const char* openedAlertKey = "ExpeditionOpenedAlert";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnButtonClick();
  bool isLockShown() const;
  bool isAlertShown() const;
  engine::Text* lockDescription() const { return lockDescription_.get(); }

 private:
  void RaiseAlert();
  void OnGameModeButtonClick();
  void OnGameModeClose();
  void OnInfoClick();
  void UpdateUI();
  void SetLockDescriptionText();

  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::Text> lockDescription_;
  engine::Ref<engine::GameObject> alert_;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
