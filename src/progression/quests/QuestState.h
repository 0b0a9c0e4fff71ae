#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Signal.h"

#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestSlotKeys.h"
#include "src/progression/quests/SeasonQuestData.h"

namespace progression {

struct SeasonQuestsConfig;

// The quest lists of one client; they outlive the scenes and every QuestController.
struct QuestState {
  std::vector<QuestData> questData;
  std::vector<int> updatedQuestsIDs;
  std::vector<SeasonQuestData> seasonQuestData;
  std::vector<int> updatedSeasonQuestsIDs;
  const SeasonQuestsConfig* seasonQuestsConfigs = nullptr;  // set at each load
  bool isUnlock = false;
  // The UTC now text of the frame it was made in; every hit of that frame reuses it.
  std::int64_t timeTextFrame = -1;
  std::string timeText;
  // One more than the frame each slot's device-local update time was last written in; 0 for never.
  std::array<std::int64_t, QuestSlotKeys::kSlots> timeWrittenFrame{};
  std::int64_t seasonTimeWrittenFrame = 0;
  engine::Signal<> onProgressUpdate;
};

QuestState& Quests();

}  // namespace progression
