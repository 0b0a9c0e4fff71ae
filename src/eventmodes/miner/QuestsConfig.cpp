/*
 * Reads quest pools from data, checks them, and serves lookups and random draws from them.
 * ReadQuestConfig builds the single entries, while AfterRead checks the pool as a whole. Lookups
 * and draws hand out pointers into quests, so these hold only while that vector stays alive and
 * unchanged.
 */
#include "src/eventmodes/miner/QuestsConfig.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/DataAssets.h"
#include "src/core/pools/IListExtensions.h"

namespace eventmodes::miner {

events::QuestGameEventQuestConfig ReadQuestConfig(const engine::DataReader& value) {
  events::QuestGameEventQuestConfig config;
  const engine::DataReader type = value.Child("questType");
  const std::optional<events::GameEventQuestType> kind = events::FindGameEventQuestType(type.As<std::string>());
  // The kind none is refused just like an unknown name. Fail must not return here, since the next
  // step dereferences kind.
  if (!kind || *kind == events::GameEventQuestType::none) type.Fail("names no quest kind");
  config.questType = *kind;
  config.questName = value.Required<std::string>("questName");
  // The two shapes exclude each other: when levels is present, a value or points beside it is not
  // read.
  if (value.Has("levels")) {
    const engine::DataReader levels = value.Child("levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const engine::DataReader level = levels.At(i);
      config.levels.push_back({level.Required<int>("value"), level.Required<int>("points")});
    }
    if (config.levels.empty()) value.Fail("levels", "a leveled quest has a level");
  } else {
    config.value = value.Required<int>("value");
    config.points = value.Required<int>("points");
  }
  return config;
}

const events::QuestGameEventQuestConfig* QuestsConfig::GetConfig(events::GameEventQuestType questType) const {
  for (const events::QuestGameEventQuestConfig& quest : quests) {
    if (quest.questType == questType) return &quest;
  }
  return nullptr;
}

events::QuestConfigLookup QuestsConfig::GetConfigFunc() const {
  return [this](events::GameEventQuestType type) { return GetConfig(type); };
}

std::vector<const events::QuestGameEventQuestConfig*> QuestsConfig::GetRandomQuests() const {
  std::vector<const events::QuestGameEventQuestConfig*> pool;
  pool.reserve(quests.size());
  for (const events::QuestGameEventQuestConfig& quest : quests) pool.push_back(&quest);
  // Only the pointers are shuffled, so quests keeps its configured order.
  core::IListExtensions::Shuffle(pool);
  // The floor of 0 keeps a negative count from turning into a huge size_t. With a count of 5, a
  // pool of 8 gives 5 quests and a pool of 3 gives 3.
  pool.resize(std::min(pool.size(), static_cast<std::size_t>(std::max(dayQuestsCount, 0))));
  return pool;
}

void QuestsConfig::AfterRead(const engine::DataReader& reader) const {
  if (dayQuestsCount < 1) reader.Fail("dayQuestsCount", "at least one quest is drawn");
  if (static_cast<int>(quests.size()) < dayQuestsCount) reader.Fail("quests", "the pool holds fewer quests than dayQuestsCount");
}

}  // namespace eventmodes::miner
