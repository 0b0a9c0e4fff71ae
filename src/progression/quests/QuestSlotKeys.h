#pragma once
#include <string>

namespace progression {

// The store and device-local key names of the quest slots 0 to 9, made once so that counting
// progress builds no text. A slot outside 0 to 9 has no keys.
class QuestSlotKeys {
 public:
  enum Kind { isComplete, questType, progress, mapNum, isCollected, updateTime, hero, progressStartValue, kindsCount };
  static constexpr int kSlots = 10;

  static bool HasSlot(int slot) { return slot >= 0 && slot < kSlots; }
  // slot must satisfy HasSlot.
  static const std::string& Of(Kind kind, int slot);
};

}  // namespace progression
