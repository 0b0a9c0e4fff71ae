#pragma once
#include <vector>

#include "src/bots/BotBossesConfig.h"
#include "src/bots/BotJinnsConfig.h"

namespace bots {

// A bot's plan: its pauses before perk picks (seconds) and its bosses (by ascending level) and jinns.
struct BotBehaviorConfig {
  float levelUpPerkMinDelay = 2;
  float levelUpPerkMaxDelay = 5;
  float jinnPerkMinDelay = 5;
  float jinnPerkMaxDelay = 10;
  float girlPerkMinDelay = 5;
  float girlPerkMaxDelay = 10;
  std::vector<BotBossesConfig> botBosses;
  std::vector<BotJinnsConfig> botJinns;
};

}  // namespace bots
