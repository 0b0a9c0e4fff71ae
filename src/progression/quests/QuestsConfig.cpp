#include "src/progression/quests/QuestsConfig.h"

#include "engine/DataAssets.h"

namespace progression {

void Quest::AfterRead(const engine::DataReader& reader) const {
  if (maxProgess < 1) reader.Fail("maxProgess", "a quest needs a target of at least 1");
}

const Quest* QuestsConfig::Find(QuestType type) const {
  for (const Quest& quest : quests) {
    if (quest.type == type) return &quest;
  }
  return nullptr;
}

const QuestsConfig& QuestsConfig::Get() { return engine::DataAssets::Load<QuestsConfig>("quests/QuestsConfig.json"); }

}  // namespace progression
