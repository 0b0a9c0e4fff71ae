/*
 * Checks the daily quest definitions as they are read and finds one by quest type. When loading
 * throws a data error, callers get one shared empty table, so their lookups simply find nothing.
 */
#include "src/progression/quests/QuestsConfig.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace progression {

void Quest::AfterRead(const engine::DataReader& reader) const {
  // A target of 1 passes, while 0 or a negative one fails the read.
  if (maxProgess < 1) reader.Fail("maxProgess", "a quest needs a target of at least 1");
}

const Quest* QuestsConfig::Find(QuestType type) const {
  for (const Quest& quest : quests) {
    if (quest.type == type) return &quest;
  }
  return nullptr;
}

const QuestsConfig& QuestsConfig::Get() {
  try {
    return engine::DataAssets::Load<QuestsConfig>("quests/QuestsConfig.json");
  } catch (const engine::DataError& error) {
    // Without the file no quest of it is drawn or restored.
    static const QuestsConfig none;
    engine::Log::Error(std::string("Quests: ") + error.what());
    return none;
  }
}

}  // namespace progression
