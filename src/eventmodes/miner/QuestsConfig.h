#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/events/QuestGameEventQuestConfig.h"
#include "src/events/QuestGameEventQuestData.h"

namespace eventmodes::miner {

// A quest of a pool: "questType" by name, "questName", "value" and "points", or "levels" of
// {value, points} for a leveled quest.
events::QuestGameEventQuestConfig ReadQuestConfig(const engine::DataReader& value);

// A pool of the board's daily or weekly quests.
struct QuestsConfig {
  int dayQuestsCount = 5;
  std::vector<events::QuestGameEventQuestConfig> quests;

  // The first quest of that kind; nullptr when none.
  const events::QuestGameEventQuestConfig* GetConfig(events::GameEventQuestType questType) const;
  // Refers to this pool, which must outlive it.
  events::QuestConfigLookup GetConfigFunc() const;
  // dayQuestsCount quests of the pool in shuffled order (all of them when the pool is smaller).
  std::vector<const events::QuestGameEventQuestConfig*> GetRandomQuests() const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("dayQuestsCount", &QuestsConfig::dayQuestsCount),
        engine::Req("quests", &QuestsConfig::quests, engine::EachOf(ReadQuestConfig)),
    };
  }
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace eventmodes::miner
