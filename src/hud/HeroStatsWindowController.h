#pragma once
#include <map>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/player/stats/LevelUpStat.h"

namespace core {
struct PlayerLevelUpEventArgs;
}
namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}
namespace player {
class PlayerParams;
}
namespace skills {
class SpellTabController;
}
namespace perks {
class HeroPerksPanel;
class LevelUpPanel;
}

namespace hud {

// The own hero's window: its stats with a slot row per level-up stat, and after a level-up the
// perk choice, which it opens once no mob has been within kCalmDistance for kCalmSeconds in a row.
// The level-up is counted by the choice itself, so it is counted once. The rows and the level-ups
// not spent yet go with the hero across scene changes.
class HeroStatsWindowController final : public engine::Component {
 public:
  static constexpr float kCalmSeconds = 1.5f;
  static constexpr float kCalmDistance = 15.0f;
  // Slots in a stat row.
  static constexpr int kRowSlots = 3;

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's window, or none.
  static HeroStatsWindowController* Get();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Toggle();
  void Hide();
  // The window's book button: opens the spell book tab, or closes it while it is open.
  void ToggleSpellBook();
  skills::SpellTabController* spellTab() const { return spellTab_.get(); }
  bool IsOpen() const;
  // With choices pending the perk choice opens in the window; otherwise the window closes.
  void ActivateLevelupPanel();
  void OpenPerkspanel();
  bool isLevelUp() const { return isLevelUp_; }
  bool isPerkPanelOpen() const { return isPerkPanelOpen_; }

  // The stat's row shows the closed slots, then the open ones; speed and none have no row.
  void OnStatApply(player::LevelUpStat stat, int open, int closed);
  const std::map<player::LevelUpStat, int>& statSlots() const { return statSlots_; }
  engine::GameObject* row(player::LevelUpStat stat) const;
  // Before the scene changes: the rows and the level-ups not spent go to the own hero's stats.
  void SaveStatsSlots();
  // The own hero taken in a new scene: its rows come back, and its level-ups not spent join the
  // pending ones and reopen the choice with the mark on the window's button.
  void LoadStatsSlots();
  void ResetStatsSlots();
  engine::GameObject* playerStatsMark() const { return playerStatsMark_.get(); }

  // A random perk taken by a level-up in this run is given back, with what it gave.
  void RemoveRandomPerk();
  perks::HeroPerksPanel* heroPerksPanel() const { return heroPerksPanel_.get(); }

 private:
  void OnLevelUp(core::PlayerLevelUpEventArgs* args);
  void OnPerkPanelHide(const bool& isLevelUp);
  void Show();
  // A count below 0 (bad data) is set to 0.
  int PendingLevels();
  void SetPendingLevels(int levels);
  void FillRow(player::LevelUpStat stat, int open, int closed);
  static player::PlayerParams* OwnHeroParams();
  // A mob stands within kCalmDistance of the own hero.
  static bool IsMobNear();
  engine::Routine WaitForCalm();

  bool isLevelUp_ = false;
  bool isPerkPanelOpen_ = false;
  engine::Coroutine waitingForCalm_;
  core::Subscriptions subs_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<perks::LevelUpPanel> lvlupPanel_;
  std::map<player::LevelUpStat, int> statSlots_;
  engine::Ref<engine::GameObject> healthSlotPanel_;
  engine::Ref<engine::GameObject> armorSlotPanel_;
  engine::Ref<engine::GameObject> spSlotPanel_;
  engine::Ref<engine::GameObject> critSlotPanel_;
  engine::Ref<engine::GameObject> speedCastSlotPanel_;
  engine::Ref<engine::GameObject> playerStatsMark_;
  engine::Ref<perks::HeroPerksPanel> heroPerksPanel_;
  engine::Ref<skills::SpellTabController> spellTab_;
};

}  // namespace hud
