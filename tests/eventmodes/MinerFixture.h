#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "src/eventmodes/miner/EventConfig.h"
#include "src/eventmodes/miner/generator/RandomSource.h"

namespace miner_fixture {

using eventmodes::miner::EventConfig;
using eventmodes::miner::GemConfig;
using eventmodes::miner::GemType;

inline GemConfig Gem(GemType type, int width, int height) {
  GemConfig gem;
  gem.name = "gem" + std::to_string(static_cast<int>(type));
  gem.type = type;
  gem.width = width;
  gem.height = height;
  gem.image = gem.name + "Image";
  return gem;
}

// A level of board n holding these gems with their fixed layouts.
inline eventmodes::miner::EventLevelConfig Level(int n, std::vector<std::pair<GemConfig, std::vector<int>>> gems) {
  eventmodes::miner::EventLevelConfig level;
  level.boardConfig.gridSize = n;
  for (auto& [gem, cells] : gems) level.gemsLevelConfig.gems.push_back({gem.name, gem, std::move(cells), {}});
  return level;
}

inline events::QuestGameEventQuestConfig Quest(events::GameEventQuestType type, int value, std::vector<events::ProgressiveQuestLevel> levels = {}) {
  return {type, "tkMinerQuestKillMobs", value, 1, std::move(levels)};
}

// Four levels of 4x4 with a 1x2 and a 2x2 gem each; one advert pack of 3 and one store pack; two
// gift days; two daily quests (both drawn) and a leveled weekly quest.
inline EventConfig SmallConfig() {
  using events::GameEventQuestType;
  EventConfig config;
  config.icon = "MinerIcon";
  config.shopConfig.AD_count = 2;
  config.minerPacksConfig.packs = {{3, "", "", {}}, {0, "special_offer_2", "1.99", {}}};
  config.dailyRewardsConfig.dailyRewards.resize(2);
  config.questsConfig.dayQuestsCount = 2;
  config.questsConfig.quests = {Quest(GameEventQuestType::killMobsTrials, 10), Quest(GameEventQuestType::collectGold, 100)};
  config.weeklyQuestsConfig.dayQuestsCount = 1;
  config.weeklyQuestsConfig.quests = {Quest(GameEventQuestType::killBossesTrialsAndExpedition, 0, {{5, 1}, {10, 2}, {20, 3}})};
  for (int i = 0; i < 4; ++i) {
    config.levels.push_back(Level(4, {{Gem(GemType::size_1x2, 1, 2), {0, 1}}, {Gem(GemType::size_2x2, 2, 2), {10, 11, 14, 15}}}));
  }
  return config;
}

// Answers the draws it is given in turn (the last one again once they run out) and records each count asked.
class ScriptedSource final : public eventmodes::miner::generator::RandomSource {
 public:
  explicit ScriptedSource(std::vector<int> answers) : answers_(std::move(answers)) {}
  int Next(int count) override {
    counts.push_back(count);
    const int answer = answers_[std::min(next_, answers_.size() - 1)];
    ++next_;
    return answer;
  }
  std::vector<int> counts;

 private:
  std::vector<int> answers_;
  std::size_t next_ = 0;
};

}  // namespace miner_fixture
