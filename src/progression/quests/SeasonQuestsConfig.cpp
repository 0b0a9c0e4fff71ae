/*
 * Validates the season quests while they are read and looks them up by ID. Targets and tiers are
 * checked per quest, unique IDs across the whole list, so a lookup in a table that was read has at
 * most one match. A data error during loading yields a shared empty table instead.
 */
#include "src/progression/quests/SeasonQuestsConfig.h"

#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace progression {

void SeasonQuestConfig::AfterRead(const engine::DataReader& reader) const {
  if (tiers.empty()) reader.Fail("tiers", "a season quest needs a tier");
  for (const Tier& tier : tiers) {
    if (tier.maxProgress < 1) reader.Fail("tiers", "a tier needs a target of at least 1");
  }
}

void SeasonQuestsConfig::AfterRead(const engine::DataReader& reader) const {
  std::set<int> ids;
  for (const SeasonQuestConfig& quest : quests) {
    // The insert reports false for an ID already in the set, so IDs 4, 7, 4 fail at the third
    // quest.
    if (!ids.insert(quest.ID).second) reader.Fail("quests", "the ID " + std::to_string(quest.ID) + " is repeated");
  }
}

const SeasonQuestConfig* SeasonQuestsConfig::GetConfig(int ID) const {
  for (const SeasonQuestConfig& quest : quests) {
    // The pointer leads into this table's own vector and is good only while that vector stays
    // unchanged.
    if (quest.ID == ID) return &quest;
  }
  return nullptr;
}

const SeasonQuestsConfig& SeasonQuestsConfig::Get() {
  try {
    return engine::DataAssets::Load<SeasonQuestsConfig>("quests/SeasonQuestsConfig.json");
  } catch (const engine::DataError& error) {
    // Without the file no quest of it is drawn or restored.
    static const SeasonQuestsConfig none;
    engine::Log::Error(std::string("Quests: ") + error.what());
    return none;
  }
}

}  // namespace progression
