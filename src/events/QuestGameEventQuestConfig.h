#pragma once
#include <string>
#include <vector>

#include "src/events/GameEventQuestType.h"

namespace events {

// One level of a leveled quest.
struct ProgressiveQuestLevel {
  int value = 0;   // the level's progress target
  int points = 0;  // what claiming the level grants
};

// The unchanging description of one quest; held by the configuration and referred to, never copied.
struct QuestGameEventQuestConfig {
  GameEventQuestType questType = GameEventQuestType::none;
  std::string questName;  // a term
  int value = 0;          // target of an ordinary quest
  int points = 0;
  // Empty for an ordinary quest; otherwise the current level's value and points apply.
  std::vector<ProgressiveQuestLevel> levels;
};

}  // namespace events
