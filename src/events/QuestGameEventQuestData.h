#pragma once
#include <functional>
#include <string>

#include "engine/Json.h"
#include "src/events/QuestGameEventQuestConfig.h"

namespace events {

// The configuration of a quest kind, for a quest read back from its saved form; none when the
// kind has no configured quest.
using QuestConfigLookup = std::function<const QuestGameEventQuestConfig*(GameEventQuestType)>;

// The state of one quest of one event (the quests event or the miner board).
struct QuestGameEventQuestData {
  static constexpr const char* kIdKey = "id";
  static constexpr const char* kValueKey = "value";
  static constexpr const char* kLevelKey = "level";
  static constexpr const char* kCompleteKey = "complete";

  QuestGameEventQuestData() = default;
  QuestGameEventQuestData(const QuestGameEventQuestConfig& config, std::string coinIcon, std::string eventIcon);
  // From the per-quest saved form; without a saved object or its "id" the record stays empty (no
  // config), and so does one whose kind the lookup does not know.
  QuestGameEventQuestData(const engine::Json& saved, const QuestConfigLookup& lookup);

  bool isActive = false;              // the quest's day has been reached
  bool isComplete = false;            // claimed (a leveled quest: its last level)
  bool isLockedByLastQuests = false;  // an earlier day is not all claimed; no progress
  int day = 0;
  int value = 0;
  int level = 0;
  std::string eventIcon;  // pictures of the event's art
  std::string coinIcon;
  const QuestGameEventQuestConfig* config = nullptr;

  // The target and points of the current level of a leveled quest, else of the quest; 0 without config.
  int ConfigValue() const;
  int ConfigPoints() const;
  // Progress, held at the target.
  void AddExperience(int amount);
  bool IsExperienceFull() const { return value >= ConfigValue(); }
  // A leveled quest moves to its next level and completes after its last one.
  void SetComplete();
  engine::Json GetJsonForSave() const;
  std::string GetQuestDescription() const;
};

}  // namespace events
