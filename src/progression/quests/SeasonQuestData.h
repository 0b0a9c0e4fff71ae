#pragma once
#include <string>

#include "src/progression/SeasonQuestType.h"

namespace progression {

// One season quest in play.
struct SeasonQuestData {
  int ID = 0;
  SeasonQuestType questType = SeasonQuestType::KillMobs;
  int progress = 0;  // clipped to the first tier's target
  int tier = 0;
  bool isComplete = false;
  int mapNum = 0;
  bool isCollected = false;
  bool isBattlePass = false;  // counts only with the premium pass
  std::string heroName;
  int heroLevel = 0;  // the named hero's power level at the draw
  // The device-local key names of its progress and start value, made once so that counting builds
  // no text.
  std::string progressKey;
  std::string startValueKey;
};

}  // namespace progression
