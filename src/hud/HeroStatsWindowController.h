#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct PlayerLevelUpEventArgs;
}
namespace engine {
class CanvasGroup;
class WidgetTable;
}
namespace perks {
class LevelUpPanel;
}

namespace hud {

// The own hero's window: its stats, and after a level-up the perk choice, which it opens once no
// mob has been within kCalmDistance for kCalmSeconds in a row. The level-up is counted by the
// choice itself, so it is counted once.
class HeroStatsWindowController final : public engine::Component {
 public:
  static constexpr float kCalmSeconds = 1.5f;
  static constexpr float kCalmDistance = 15.0f;

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's window, or none.
  static HeroStatsWindowController* Get();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Toggle();
  void Hide();
  bool IsOpen() const;
  // With choices pending the perk choice opens in the window; otherwise the window closes.
  void ActivateLevelupPanel();
  void OpenPerkspanel();
  bool isLevelUp() const { return isLevelUp_; }
  bool isPerkPanelOpen() const { return isPerkPanelOpen_; }

 private:
  void OnLevelUp(core::PlayerLevelUpEventArgs* args);
  void OnPerkPanelHide(const bool& isLevelUp);
  void Show();
  int PendingLevels() const;
  // A mob stands within kCalmDistance of the own hero.
  static bool IsMobNear();
  engine::Routine WaitForCalm();

  bool isLevelUp_ = false;
  bool isPerkPanelOpen_ = false;
  engine::Coroutine waitingForCalm_;
  core::Subscriptions subs_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<perks::LevelUpPanel> lvlupPanel_;
};

}  // namespace hud
