#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/ABTestQuestVariant.h"

namespace core {

// One A/B variant of the daily quests.
struct ABTestQuestConfig {
  int dailyQuestsCount = 4;
  std::vector<ABTestQuestVariant> quests;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("dailyQuestsCount", &ABTestQuestConfig::dailyQuestsCount),
        engine::Req("quests", &ABTestQuestConfig::quests),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
