#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/eventmodes/miner/GemConfig.h"
#include "src/eventmodes/miner/QuestsConfig.h"
#include "src/eventmodes/miner/RewardsConfig.h"
#include "src/items/Reward.h"

namespace eventmodes::miner {

struct BoardConfig {
  int gridSize = 4;  // the board is gridSize x gridSize cells

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("gridSize", &BoardConfig::gridSize)}; }
};

// One level of the week.
struct EventLevelConfig {
  GemsLevelConfig gemsLevelConfig;
  BoardConfig boardConfig;
  items::Reward reward;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("gemsLevelConfig", &EventLevelConfig::gemsLevelConfig),
        engine::Req("boardConfig", &EventLevelConfig::boardConfig),
        engine::Req("reward", &EventLevelConfig::reward, ReadReward),
    };
  }
};

// Everything that shapes a week of the board except its dates; read-only and shared.
struct EventConfig {
  static constexpr const char* kPath = "modes/MinerEventConfig.json";

  PickaxesShopConfig shopConfig;
  DailyRewardsConfig dailyRewardsConfig;
  MinerPacksConfig minerPacksConfig;
  QuestsConfig questsConfig;
  QuestsConfig weeklyQuestsConfig;
  std::vector<GemConfig> gems;  // the catalogue the levels name
  std::vector<EventLevelConfig> levels;
  std::string icon;  // also the coin and event icon of its quests
  int pickaxesAtStart = 3;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("shopConfig", &EventConfig::shopConfig),
        engine::Req("dailyRewardsConfig", &EventConfig::dailyRewardsConfig),
        engine::Req("minerPacksConfig", &EventConfig::minerPacksConfig),
        engine::Req("questsConfig", &EventConfig::questsConfig),
        engine::Req("weeklyQuestsConfig", &EventConfig::weeklyQuestsConfig),
        engine::Req("gems", &EventConfig::gems),
        engine::Req("levels", &EventConfig::levels),
        engine::Req("icon", &EventConfig::icon),
        engine::Opt("pickaxesAtStart", &EventConfig::pickaxesAtStart),
    };
  }
  // Fills each level gem from the catalogue and refuses a fixed layout that does not lie on its board.
  void AfterRead(const engine::DataReader& reader);
};

}  // namespace eventmodes::miner
