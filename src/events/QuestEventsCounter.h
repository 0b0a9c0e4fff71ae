#pragma once
#include <utility>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventQuestType.h"

namespace effects {
struct OnPowerupPickupEventArgs;
}
namespace player {
class MobHealth;
}

namespace events {

// Turns what happens in runs and menus (kills, loot, perks, upgrades, pass rewards) into quest
// kinds and amounts, on this client's bus only; the event quest trackers count them.
class QuestEventsCounter : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  virtual void AddQuestValue(GameEventQuestType type, int amount) = 0;

  // Menu progress (upgrades, pass rewards) is saved but is no run's progress.
  static bool CountsInRunList(GameEventQuestType type) {
    return type != GameEventQuestType::upgardeItem && type != GameEventQuestType::collectBattlePassRewards;
  }

 protected:
  // withBothModesKinds: kills in trials or expeditions also count the trials-and-expedition kinds.
  explicit QuestEventsCounter(bool withBothModesKinds) : withBothModesKinds_(withBothModesKinds) {}

  // Asked once per event before anything is counted.
  virtual bool IsCounting() = 0;
  // The continue panel was checked: the run's list of moved quests starts anew.
  virtual void OnContinuePlayPanelChecked() = 0;

 private:
  void OnMobLooted(player::MobHealth* const& health);
  void OnKillBoss(const int& spawnerNumber);
  void OnNewPerkApply();
  void OnGetGoldEffectApply(const int& gold);
  void OnGetIngotsEffectApply(const int& ingots);
  void OnPowerupPickup(effects::OnPowerupPickupEventArgs* const& args);
  void OnItemUpgrade();
  void OnLevelChestRewardGet(const std::pair<int, int>& itemAndCount);
  void OnGetBattlePassReward(const bool& premium);
  void ContinuePlayPanelChecked() { OnContinuePlayPanelChecked(); }
  // The kind, then its mode's kind and, when counted, the trials-and-expedition kind.
  void AddKillValue(GameEventQuestType any, GameEventQuestType trials, GameEventQuestType expedition,
                    GameEventQuestType bothModes);

  bool withBothModesKinds_;
  core::Subscriptions subs_;
};

}  // namespace events
