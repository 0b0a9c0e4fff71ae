#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestSlotKeys.h"

namespace progression {

// The quest lists of one client; they outlive the scenes and every QuestController.
struct QuestState {
  std::vector<QuestData> questData;
  std::vector<int> updatedQuestsIDs;
  bool isUnlock = false;
  // The UTC now text of the frame it was made in; every hit of that frame reuses it.
  std::int64_t timeTextFrame = -1;
  std::string timeText;
  // One more than the frame each slot's device-local update time was last written in; 0 for never.
  std::array<std::int64_t, QuestSlotKeys::kSlots> timeWrittenFrame{};
};

QuestState& Quests();

}  // namespace progression
