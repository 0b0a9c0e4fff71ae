#pragma once
#include <string>

#include "src/core/data/QuestType.h"

namespace progression {

// One daily or special quest slot's state. A new record holds no quest.
struct QuestData {
  QuestType questType = QuestType::KillBosses;
  int progress = 0;
  int maxProgress = 0;
  bool isComplete = false;
  int mapNum = 0;  // world the quest is bound to; -1 for a slot generated empty
  bool isCollected = false;
  bool isEmpty = true;
  bool isSpecial = false;
  std::string heroName;  // of a hero quest
};

}  // namespace progression
