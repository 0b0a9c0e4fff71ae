#pragma once
#include <string>
#include <utility>
#include <vector>

#include "src/bots/BotHeroConfig.h"

namespace bots {

// One bot configuration of a world: which hero, how likely among the world's configurations, its
// skins with their weights, and its normal and strong hero configurations.
struct BotConfig {
  std::string heroName;
  float chance = 0;
  std::vector<std::pair<std::string, float>> skins;
  // The chest item's model; taken for "tkMage" only.
  std::string heroModel;
  BotHeroConfig heroConfig;
  BotHeroConfig heroConfigStrong;

  const BotHeroConfig& GetHeroConfig(bool isStrong) const { return isStrong ? heroConfigStrong : heroConfig; }
};

}  // namespace bots
