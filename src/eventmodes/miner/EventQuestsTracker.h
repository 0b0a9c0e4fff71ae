#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "src/events/QuestEventsCounter.h"
#include "src/events/QuestGameEventQuestData.h"

namespace eventmodes::miner {

// The miner quests that moved since the list was last cleared, each with its value from before
// its first counted change, in the order they first moved.
struct UpdatedMinerQuests {
  std::vector<std::pair<const events::QuestGameEventQuestData*, int>> quests;

  bool empty() const { return quests.empty(); }
  // -1 when the quest has not moved.
  int OldValue(const events::QuestGameEventQuestData* quest) const;
};

// Counts the miner's daily and weekly quests from what happens in runs and menus, in the records
// the controller gives; the controller hears a quest become claimable and saves after progress.
class EventQuestsTracker final : public events::QuestEventsCounter {
 public:
  EventQuestsTracker() : QuestEventsCounter(true) {}

  std::function<void()> onCanClaimQuest;
  std::function<void()> onQuestProgressChange;

  // The daily quests, then the weekly ones; an empty list stops the counting. The moved quests of
  // the run are forgotten, since their records may not outlive the old list.
  void SetQuests(std::vector<events::QuestGameEventQuestData*> quests);
  // Advances every open quest of the kind below its target, held at the target.
  void AddQuestValue(events::GameEventQuestType type, int amount) override;

  // The client's one list; the end-of-run statistics read and clear it.
  static const UpdatedMinerQuests& GetUpdatedQuests();
  static void ResetUpdatedQuests();

 private:
  bool IsCounting() override { return !quests_.empty(); }
  void OnContinuePlayPanelChecked() override { ResetUpdatedQuests(); }

  std::vector<events::QuestGameEventQuestData*> quests_;
};

}  // namespace eventmodes::miner
