/*
 * Adds amounts from runs and menus to the matching open quests of the event data given by
 * SetQuestsData; without data nothing counts. The first gain of a quest also records its old value
 * in a list shared by the whole client, which is tied to the same data object. A change starts a
 * one-second wait that ends in a single progress event on the bus.
 */
#include "src/events/GameEventQuestsTracker.h"

#include <algorithm>
#include <utility>

#include "engine/Context.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventsManager.h"
#include "src/events/QuestsGameEventEvents.h"

namespace events {
namespace {

constexpr float kSaveDelaySeconds = 1.0f;

UpdatedEventQuests& Updated() { return engine::ClientStatic<UpdatedEventQuests>(); }

}  // namespace

bool UpdatedEventQuests::Contains(int questNumber) const {
  return std::any_of(quests.begin(), quests.end(), [questNumber](const Entry& e) { return e.questNumber == questNumber; });
}

void GameEventQuestsTracker::SetQuestsData(std::shared_ptr<QuestsGameEventData> data) {
  questsGameEventData_ = std::move(data);
  // Given at each load, so another account's login asks again.
  unlocked_ = false;
  UpdatedEventQuests& updated = Updated();
  // Compared by pointer: the same object given again keeps its recorded values, while a new object
  // clears them even if its content is equal.
  if (updated.data == questsGameEventData_) return;
  // Values recorded against another event's quests mean nothing for these.
  updated.quests.clear();
  updated.data = questsGameEventData_;
  // Room for every quest, so recording during a run allocates nothing.
  if (updated.data) updated.quests.reserve(updated.data->quests.size());
}

bool GameEventQuestsTracker::IsEventActive() {
  if (!questsGameEventData_ || questsGameEventData_->endDate < core::TimeManager::GetUtcNow()) return false;
  // Only a yes is kept; a no is asked again on the next call.
  if (!unlocked_) unlocked_ = GameEventsManager::Get().IsUnlocked();
  return unlocked_;
}

void GameEventQuestsTracker::AddQuestValue(GameEventQuestType type, int amount) {
  if (!questsGameEventData_ || amount <= 0) return;
  UpdatedEventQuests& updated = Updated();
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bool counted = false;
  std::vector<QuestGameEventQuestData>& quests = questsGameEventData_->quests;
  for (std::size_t n = 0; n < quests.size(); ++n) {
    QuestGameEventQuestData& quest = quests[n];
    if (!quest.isActive || quest.isLockedByLastQuests || quest.isComplete || !quest.config ||
        quest.config->questType != type) {
      continue;
    }
    const int target = quest.ConfigValue();
    if (quest.value >= target) continue;
    // At 7 of 10 the room is 3, so an amount of 5 gives 10 and an amount of 2 gives 9.
    const int old = quest.value;
    // Added as the room left, so a large amount cannot overflow past the target.
    quest.value = amount >= target - old ? target : old + amount;
    // Goes out once as the quest fills, because a quest already at its target is skipped above.
    if (quest.value == target) bus.GetEvent<OnCanClaimQuestsExistsEvent>().Publish();
    const int number = static_cast<int>(n);
    // Only the first gain is recorded: a quest going from 3 to 5 to 8 keeps the start value 3.
    if (CountsInRunList(type) && updated.data == questsGameEventData_ && !updated.Contains(number)) {
      updated.quests.push_back({number, old});
    }
    counted = true;
  }
  // A wait already running covers later gains too, so a burst of kills ends in one event.
  if (counted && !savingCoroutine_) savingCoroutine_ = StartCoroutine(WaitAndSave());
}

engine::Routine GameEventQuestsTracker::WaitAndSave() {
  co_await engine::WaitForSeconds{kSaveDelaySeconds};
  // Cleared before publishing, so that a gain counted by a listener can start the next wait.
  savingCoroutine_ = {};
  core::GlobalEventManager::Get().GetEvent<OnGameEventQuestProgressChangeEvent>().Publish();
}

const UpdatedEventQuests& GameEventQuestsTracker::GetUpdatedQuests() { return Updated(); }

void GameEventQuestsTracker::ResetUpdatedQuests() { Updated().quests.clear(); }

}  // namespace events
