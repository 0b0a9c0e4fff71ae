#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventQuestType.h"
#include "src/events/QuestsGameEventData.h"

namespace effects {
struct OnPowerupPickupEventArgs;
}
namespace player {
class MobHealth;
}

namespace events {

// The quests of one event that moved since the list was last cleared, each with its value from
// before its first counted change, in the order they first moved. It holds the event's data, so
// the numbers stay meaningful whatever the controller loads meanwhile.
struct UpdatedEventQuests {
  struct Entry {
    int questNumber = 0;
    int startValue = 0;
  };

  std::shared_ptr<QuestsGameEventData> data;
  std::vector<Entry> quests;

  bool empty() const { return quests.empty(); }
  bool Contains(int questNumber) const;
};

// Counts the running quests event's progress from what happens in runs and menus, on this
// client's bus only, and asks for a save at most once a second of game time. Kept beside the
// quests event controller.
class GameEventQuestsTracker final : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void SetQuestsData(std::shared_ptr<QuestsGameEventData> data);
  const std::shared_ptr<QuestsGameEventData>& questsData() const { return questsGameEventData_; }

  // Events unlocked, data given and its end not passed.
  bool IsEventActive();
  // Advances every open quest of the kind, held at its target.
  void AddQuestValue(GameEventQuestType type, int amount);
  bool isSavePending() const { return static_cast<bool>(savingCoroutine_); }

  // The client's one list; the end-of-run statistics read and clear it.
  static const UpdatedEventQuests& GetUpdatedQuests();
  static void ResetUpdatedQuests();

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
  void OnContinuePlayPanelChecked();
  // The kind, and its trials or expedition kind in those modes.
  void AddKillValue(GameEventQuestType any, GameEventQuestType trials, GameEventQuestType expedition);
  engine::Routine WaitAndSave();

  std::shared_ptr<QuestsGameEventData> questsGameEventData_;
  engine::Coroutine savingCoroutine_;
  // Unlocks are for good, so a yes is kept until the next data and the store is not read per kill.
  bool unlocked_ = false;
  core::Subscriptions subs_;
};

}  // namespace events
