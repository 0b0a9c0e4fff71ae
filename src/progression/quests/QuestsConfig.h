#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/progression/quests/Quest.h"

namespace engine {
class DataReader;
}

namespace progression {

// The daily quest definitions (data/quests/QuestsConfig.json), one per type that can be drawn.
struct QuestsConfig {
  std::vector<Quest> quests;

  // The first definition of that type; none for a type the file does not know.
  const Quest* Find(QuestType type) const;

  // The shipped file; an unreadable one is logged and reads as no quests.
  static const QuestsConfig& Get();
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("quests", &QuestsConfig::quests)}; }
};

}  // namespace progression
