#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/progression/quests/SeasonQuestConfig.h"

namespace engine {
class DataReader;
}

namespace progression {

// The season quests (data/quests/SeasonQuestsConfig.json), in the order the daily draw scans them.
struct SeasonQuestsConfig {
  std::vector<SeasonQuestConfig> quests;

  // None for an ID the file does not know.
  const SeasonQuestConfig* GetConfig(int ID) const;

  // The shipped file; an unreadable one is logged and reads as no quests.
  static const SeasonQuestsConfig& Get();
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("quests", &SeasonQuestsConfig::quests)}; }
  // Fails the file on a repeated ID.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace progression
