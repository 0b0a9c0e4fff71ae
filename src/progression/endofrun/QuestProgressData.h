#pragma once

namespace progression {

// One row of the end-of-run quest list: a daily or special quest that moved in the run.
struct QuestProgressData {
  int progress = 0;
  int maxProgress = 0;
  bool isComplete = false;
  int questSlot = 0;  // its index in QuestController::questData
};

}  // namespace progression
