/*
 * Checks quest variants and configs once their fields are read, rejecting unusable numbers through
 * the reader, and loads the quest asset by its path.
 */
#include "src/core/data/stored/ABTestQuestsData.h"

#include "engine/DataAssets.h"

namespace core {

void ABTestQuestVariant::AfterRead(const engine::DataReader& reader) const {
  // Zero passes as a reward; maxProgress below must be at least 1.
  if (reward < 0) reader.Fail("reward", "a reward is not negative");
  if (rewardSpetial < 0) reader.Fail("rewardSpetial", "a reward is not negative");
  if (maxProgress < 1) reader.Fail("maxProgress", "a quest has a target of at least 1");
}

void ABTestQuestConfig::AfterRead(const engine::DataReader& reader) const {
  if (dailyQuestsCount < 1) reader.Fail("dailyQuestsCount", "at least one daily quest");
}

const ABTestQuestsData& ABTestQuestsData::Get() {
  return engine::DataAssets::Load<ABTestQuestsData>("account/ABTestQuestsData.json");
}

}  // namespace core
