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

// A game-mode panel entry that stays locked until its mode unlocks: a lock panel covers it and says
// why, and a new-mode mark stands until the panel closes. Each opening of the panel refreshes the
// lock and, once the mode is unlocked, records that the player has seen it.
class LockedModeButton : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  bool isLockShown() const;
  bool isAlertShown() const;
  engine::Text* lockDescription() const { return lockDescription_.get(); }

 protected:
  virtual bool IsUnlock() const = 0;
  // The progress store's key of "seen once unlocked".
  virtual const char* OpenedAlertKey() const = 0;
  virtual void UpdateUI() = 0;
  virtual void SetLockDescriptionText() = 0;

  engine::GameObject& lockPanel() const { return *lockPanel_; }
  engine::GameObject& alert() const { return *alert_; }

 private:
  void OnGameModeButtonClick();
  void OnGameModeClose();

  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::Text> lockDescription_;
  engine::Ref<engine::GameObject> alert_;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
