/*
 * Draws a set of quests, answers questions about their state and saves them with the time of the
 * next draw. It keeps no timer: a caller checks CanGenerateQuests and then calls GenerateQuests,
 * which also moves the time on. A quest first reaches its target and is marked complete
 * separately, and the queries depend on that difference.
 */
#include "src/eventmodes/miner/EventQuests.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/SavedValues.h"

namespace eventmodes::miner {

using core::TimeManager;
using events::QuestGameEventQuestData;

EventQuests::EventQuests(const QuestsConfig& config, std::string icon)
    : nextGenerationTime(TimeManager::Get1AM()), config(&config), icon(std::move(icon)) {}

QuestGameEventQuestData* EventQuests::GetQuest(int number) {
  if (number < 0 || number >= static_cast<int>(questsList.size())) return nullptr;
  return &questsList[static_cast<std::size_t>(number)];
}

// Counts quests marked complete; one that has reached its target but is not yet marked is left
// out.
int EventQuests::GetCompletedQuestsCount() const {
  return static_cast<int>(std::count_if(questsList.begin(), questsList.end(),
                                        [](const QuestGameEventQuestData& quest) { return quest.isComplete; }));
}

bool EventQuests::CanClaimQuest() const {
  return std::any_of(questsList.begin(), questsList.end(),
                     [](const QuestGameEventQuestData& quest) { return !quest.isComplete && quest.IsExperienceFull(); });
}

// A quest waiting to be claimed still counts as active; an empty list gives false.
bool EventQuests::HasActiveQuests() const {
  return std::any_of(questsList.begin(), questsList.end(), [](const QuestGameEventQuestData& quest) { return !quest.isComplete; });
}

bool EventQuests::CanGenerateQuests() const { return TimeManager::GetLocalTime() >= nextGenerationTime; }

// Zero or negative exactly when CanGenerateQuests is true.
engine::TimeSpan EventQuests::GetTimeRemains() const { return nextGenerationTime - TimeManager::GetLocalTime(); }

// Clearing destroys the old records, so a tracker holding pointers to them needs SetQuests again
// before it counts.
void EventQuests::GenerateQuests() {
  questsList.clear();
  for (const events::QuestGameEventQuestConfig* quest : config->GetRandomQuests()) questsList.emplace_back(*quest, icon, icon);
  nextGenerationTime = TimeManager::Get1AM();
}

engine::Json EventQuests::GetSaveData() const {
  engine::Json json = engine::Json::object();
  json["time"] = UnixTime(nextGenerationTime);
  engine::Json list = engine::Json::array();
  for (const QuestGameEventQuestData& quest : questsList) list.push_back(quest.GetJsonForSave());
  json["list"] = std::move(list);
  return json;
}

void EventQuests::Restore(const engine::DataReader& record) {
  nextGenerationTime = ReadUnixTime(record, "time");
  const engine::DataReader list = record.Child("list");
  const events::QuestConfigLookup lookup = config->GetConfigFunc();
  for (std::size_t i = 0; i < list.size(); ++i) {
    QuestGameEventQuestData quest(list.At(i).json(), lookup);
    // Dropping a quest moves the later ones up: if the second of three is dropped, the third
    // becomes number 1 in a list that began empty.
    if (!quest.config) continue;
    // Both icons come from this object, whatever the record held.
    quest.coinIcon = icon;
    quest.eventIcon = icon;
    questsList.push_back(std::move(quest));
  }
}

}  // namespace eventmodes::miner
