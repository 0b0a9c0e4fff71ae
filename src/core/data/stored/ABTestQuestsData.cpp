#include "src/core/data/stored/ABTestQuestsData.h"

#include "engine/DataAssets.h"

namespace core {

ABTestQuestVariant ABTestQuestVariant::FromData(const engine::DataReader& reader) {
  ABTestQuestVariant v;
  v.questType = progression::ReadQuestType(reader, "questType");
  v.reward = reader.Required<int>("reward");
  v.rewardSpetial = reader.Required<int>("rewardSpetial");
  v.maxProgress = reader.Required<int>("maxProgress");
  if (v.reward < 0) reader.Fail("reward", "a reward is not negative");
  if (v.rewardSpetial < 0) reader.Fail("rewardSpetial", "a reward is not negative");
  if (v.maxProgress < 1) reader.Fail("maxProgress", "a quest has a target of at least 1");
  return v;
}

ABTestQuestConfig ABTestQuestConfig::FromData(const engine::DataReader& reader) {
  ABTestQuestConfig c;
  c.dailyQuestsCount = reader.Optional("dailyQuestsCount", c.dailyQuestsCount);
  c.quests = reader.List<ABTestQuestVariant>("quests");
  if (c.dailyQuestsCount < 1) reader.Fail("dailyQuestsCount", "at least one daily quest");
  return c;
}

const ABTestQuestsData& ABTestQuestsData::Get() {
  return engine::DataAssets::Load<ABTestQuestsData>("account/ABTestQuestsData.json");
}

ABTestQuestsData ABTestQuestsData::FromData(const engine::DataReader& reader) {
  return ABTestQuestsData{reader.List<ABTestQuestConfig>("configs")};
}

}  // namespace core
