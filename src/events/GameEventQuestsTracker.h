#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "src/events/GameEventQuestType.h"
#include "src/events/QuestEventsCounter.h"
#include "src/events/QuestsGameEventData.h"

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
class GameEventQuestsTracker final : public QuestEventsCounter {
 public:
  GameEventQuestsTracker() : QuestEventsCounter(false) {}

  void SetQuestsData(std::shared_ptr<QuestsGameEventData> data);
  const std::shared_ptr<QuestsGameEventData>& questsData() const { return questsGameEventData_; }

  // Events unlocked, data given and its end not passed.
  bool IsEventActive();
  // Advances every open quest of the kind, held at its target.
  void AddQuestValue(GameEventQuestType type, int amount) override;
  bool isSavePending() const { return static_cast<bool>(savingCoroutine_); }

  // The client's one list; the end-of-run statistics read and clear it.
  static const UpdatedEventQuests& GetUpdatedQuests();
  static void ResetUpdatedQuests();

 private:
  bool IsCounting() override { return IsEventActive(); }
  void OnContinuePlayPanelChecked() override { ResetUpdatedQuests(); }
  engine::Routine WaitAndSave();

  std::shared_ptr<QuestsGameEventData> questsGameEventData_;
  engine::Coroutine savingCoroutine_;
  // Unlocks are for good, so a yes is kept until the next data and the store is not read per kill.
  bool unlocked_ = false;
};

}  // namespace events
