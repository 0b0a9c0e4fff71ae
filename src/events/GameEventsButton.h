#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {
class PopupAnimation;
}

namespace events {

// The main menu's entry to the game events: a press opens the events list. Locked while no mode of
// the events is open (the press then only hints at how to open them); grey in a party, where a
// press only hints that events are played alone.
class GameEventsButton final : public engine::Component {
 public:
  // Where the quests event's entry lies on the list's scrolled line.
  static constexpr int kQuestsEventScrollX = -1950;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnClick();

  bool isLocked() const;
  bool isGrey() const;

 private:
  void SetGrey(bool grey);
  void SetLocked(bool locked);
  void OnGameModeUnlock(const run::GameModeType&);
  void OnGroupChange();
  void OnGroupReset();
  engine::Routine UpdateLockNextFrame();

  engine::Ref<engine::GameObject> icon_;
  engine::Ref<engine::GameObject> grayBg_;
  engine::Ref<engine::GameObject> grayIcon_;
  engine::Ref<engine::GameObject> locker_;
  // The quests event's badge on this button; may be absent.
  engine::Ref<engine::GameObject> questsEventNotification_;
  engine::Ref<ui::PopupAnimation> popupUnlockMode_;
  engine::Ref<ui::PopupAnimation> popup_;
  core::Subscriptions subs_;
};

}  // namespace events
