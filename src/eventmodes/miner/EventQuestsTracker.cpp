/*
 * Adds progress to the quest records it is pointed at and remembers, in one list shared across the
 * client, what each moved quest was worth before. SetQuests must come first and must be repeated
 * whenever the records are replaced, because only pointers are kept.
 */
#include "src/eventmodes/miner/EventQuestsTracker.h"

#include <algorithm>

#include "engine/Context.h"

namespace eventmodes::miner {
namespace {

UpdatedMinerQuests& Updated() { return engine::ClientStatic<UpdatedMinerQuests>(); }

}  // namespace

int UpdatedMinerQuests::OldValue(const events::QuestGameEventQuestData* quest) const {
  const auto found = std::find_if(quests.begin(), quests.end(), [quest](const auto& entry) { return entry.first == quest; });
  return found == quests.end() ? -1 : found->second;
}

void EventQuestsTracker::SetQuests(std::vector<events::QuestGameEventQuestData*> quests) {
  quests_ = std::move(quests);
  UpdatedMinerQuests& updated = Updated();
  updated.quests.clear();
  // Room for every quest, so counting during a run allocates nothing.
  updated.quests.reserve(quests_.size());
}

// From 8 of 10, an amount of 5 ends at 10 and lists 8 as the old value. Later calls skip that
// quest, so it is reported claimable only once.
void EventQuestsTracker::AddQuestValue(events::GameEventQuestType type, int amount) {
  if (quests_.empty() || amount <= 0) return;
  UpdatedMinerQuests& updated = Updated();
  bool claimable = false;
  bool counted = false;
  for (events::QuestGameEventQuestData* quest : quests_) {
    if (!quest || quest->isComplete || !quest->config || quest->config->questType != type) continue;
    if (quest->value >= quest->ConfigValue()) continue;
    const int old = quest->value;
    quest->AddExperience(amount);
    if (quest->IsExperienceFull()) claimable = true;
    // Only the first change adds an entry: moving 2 to 5 and then to 6 keeps 2.
    if (CountsInRunList(type) && updated.OldValue(quest) < 0) updated.quests.emplace_back(quest, old);
    counted = true;
  }
  // The callbacks run after the loop, at most once per call, so one that calls SetQuests cannot
  // disturb the iteration.
  if (claimable && onCanClaimQuest) onCanClaimQuest();
  if (counted && onQuestProgressChange) onQuestProgressChange();
}

// Returns a reference to the live list, so a reset also empties what the caller holds.
const UpdatedMinerQuests& EventQuestsTracker::GetUpdatedQuests() { return Updated(); }

void EventQuestsTracker::ResetUpdatedQuests() { Updated().quests.clear(); }

}  // namespace eventmodes::miner
