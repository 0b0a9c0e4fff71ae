#pragma once
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/eventmodes/miner/QuestsConfig.h"
#include "src/events/QuestGameEventQuestData.h"

namespace eventmodes::miner {

// The daily or the weekly quests of the week, with their refresh time.
struct EventQuests {
  std::vector<events::QuestGameEventQuestData> questsList;  // index = quest number
  engine::DateTime nextGenerationTime;  // local wall clock
  const QuestsConfig* config = nullptr;  // not owned
  std::string icon;  // coin and event icon of every quest

  // Empty, due at the next local 1:00.
  EventQuests(const QuestsConfig& config, std::string icon);

  // nullptr for a number past the list.
  events::QuestGameEventQuestData* GetQuest(int number);
  int GetCompletedQuestsCount() const;
  bool CanClaimQuest() const;
  bool HasActiveQuests() const;
  bool CanGenerateQuests() const;
  engine::TimeSpan GetTimeRemains() const;
  // A fresh draw from the pool at progress 0; the next one at the next local 1:00.
  void GenerateQuests();
  engine::Json GetSaveData() const;
  // "time" and "list" are required; a saved quest whose kind the pool lacks is dropped.
  void Restore(const engine::DataReader& record);
};

}  // namespace eventmodes::miner
