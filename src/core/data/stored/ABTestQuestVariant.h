#pragma once
#include "src/core/data/QuestType.h"

namespace engine {
class DataReader;
}

namespace core {

// One quest of an A/B quest configuration: its kind, pay and target.
struct ABTestQuestVariant {
  progression::QuestType questType = progression::QuestType::KillBosses;
  int reward = 0;
  int rewardSpetial = 0;
  int maxProgress = 0;

  static ABTestQuestVariant FromData(const engine::DataReader& reader);
};

}  // namespace core
