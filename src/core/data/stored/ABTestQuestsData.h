#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/stored/ABTestQuestConfig.h"

namespace core {

// The authored A/B quest configurations (data/account/ABTestQuestsData.json); the quests play with
// the server's A/B document instead, so nothing reads these at run time.
struct ABTestQuestsData {
  std::vector<ABTestQuestConfig> configs;

  static const ABTestQuestsData& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("configs", &ABTestQuestsData::configs),
    };
  }
};

}  // namespace core
