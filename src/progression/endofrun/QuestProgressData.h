#pragma once

namespace events {
struct QuestGameEventQuestData;
}

namespace progression {

// One row of the end-of-run quest list: a daily, special, season or event quest that moved in the run.
struct QuestProgressData {
  int progress = 0;
  int maxProgress = 0;
  bool isComplete = false;
  int questSlot = -1;      // a daily or special quest's index in QuestController::questData
  int seasonQuestID = -1;  // or a season quest's ID
  const events::QuestGameEventQuestData* eventQuest = nullptr;  // or a quest of the quests event or the miner board
  int eventStartValue = 0;  // that quest's value before the run
};

}  // namespace progression
