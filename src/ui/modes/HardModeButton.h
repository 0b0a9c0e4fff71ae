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

// The game-mode panel's hard-mode entry: a click switches to hard mode once it is unlocked; until
// then a lock panel covers it and says how to open it.
class HardModeButton final : public engine::Component {
 public:
  static constexpr const char* openedAlertKey = "HardModeOpenedAlert";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnButtonClick();
  bool isLockShown() const;
  bool isAlertShown() const;

 private:
  void OnGameModeButtonClick();
  void OnGameModeClose();
  void UpdateUI();
  void SetLockDescriptionText();
  void OnInfoClick();

  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::Text> lockDescription_;
  engine::Ref<engine::GameObject> alert_;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
