#pragma once
#include <vector>

#include "src/progression/SeasonQuestType.h"

namespace progression {

// The quest progress relay: progress counted during a run waits in device-local settings and is
// copied to the server-synced store at the moments that must not lose it.
class QuestController {
 public:
  static constexpr const char* UPDATED_QUESTS = "UpdatedQuests";
  static constexpr const char* QUEST_PROGRESS = "QuestData_progress_";
  static constexpr const char* QUEST_UPDATE_TIME = "QuestData_Update_Time_";
  // How the update times of quests are written, device-local and in the store.
  static constexpr const char* TIME_FORMAT = "yyyy-MM-dd HH:mm:ss.fffffff";

  // Copies each changed daily slot's local progress to the store when the local change is later
  // than the slot's generation time on the server.
  static void SaveUpdatedQuestsData();
  // Rebuilds the changed slots from the device-local list; unparseable entries are skipped.
  static void LoadUpdatedQuests();
  static const std::vector<int>& updatedQuestsIDs();
  // Adds the amount to the active season quests of that type (SeasonQuestProgressEvent).
  static void AddSeasonQuestProgress(SeasonQuestType type, int amount);
};

}  // namespace progression
