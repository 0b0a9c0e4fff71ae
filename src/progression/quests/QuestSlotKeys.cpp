/*
 * Builds the whole key table on the first call to Of and hands out references into it, which stay
 * valid while the program runs.
 */
#include "src/progression/quests/QuestSlotKeys.h"

#include <array>

namespace progression {

const std::string& QuestSlotKeys::Of(Kind kind, int slot) {
  static const std::array<std::array<std::string, kSlots>, kindsCount> keys = [] {
    // Must follow the order of Kind, which indexes it: Of(progress, 3) gives
    // "QuestData_progress_3".
    static constexpr std::array<const char*, kindsCount> prefixes{
        "QuestData_isComplete_", "QuestData_questType_", "QuestData_progress_",    "QuestData_mapNum_",
        "QuestData_isCollected_", "QuestData_Update_Time_", "QuestData_hero_", "QuestData_progress_start_value_"};
    std::array<std::array<std::string, kSlots>, kindsCount> made;
    for (int k = 0; k < kindsCount; ++k) {
      for (int n = 0; n < kSlots; ++n) made[k][n] = prefixes[k] + std::to_string(n);
    }
    return made;
  }();
  // Not range-checked, hence the HasSlot precondition.
  return keys[kind][slot];
}

}  // namespace progression
