#pragma once
#include "engine/FieldTable.h"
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

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("questType", &ABTestQuestVariant::questType, progression::ReadQuestType),
        engine::Req("reward", &ABTestQuestVariant::reward),
        engine::Req("rewardSpetial", &ABTestQuestVariant::rewardSpetial),
        engine::Req("maxProgress", &ABTestQuestVariant::maxProgress),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
