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
// why. Unlocked and not seen yet, the entry raises its new-mode mark (and the modes bar's) when it
// first shows and when the unlock comes; the marks stand until the panel closes. Each opening of the
// panel refreshes the lock and, once the mode is unlocked, records that the player has seen it.
class LockedModeButton : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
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
  // The mark of this mode on the modes bar's button, and whatever else a newly seen mode tells.
  virtual void AnnounceNewMode() = 0;
  // The mode's unlock while the panel stands.
  void OnModeUnlock();

  engine::GameObject& lockPanel() const { return *lockPanel_; }
  engine::GameObject& alert() const { return *alert_; }

 private:
  void OnGameModeButtonClick();
  void OnGameModeClose();
  void RaiseNewModeAlert();

  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::Text> lockDescription_;
  engine::Ref<engine::GameObject> alert_;
  std::uint64_t languageListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
