#pragma once
#include <vector>

#include "src/core/data/stored/ABTestQuestVariant.h"

namespace core {

// One A/B variant of the daily quests.
struct ABTestQuestConfig {
  int dailyQuestsCount = 4;
  std::vector<ABTestQuestVariant> quests;

  static ABTestQuestConfig FromData(const engine::DataReader& reader);
};

}  // namespace core
