#pragma once
#include <string>

#include "src/bots/tools/BotToolSlots.h"

namespace core {
class ItemsMap;
}
namespace engine {
class Rng;
}
namespace player {
class HeroesConfigs;
}

namespace bots {

// A designer tool: writes one bot configuration (the configurations text's format) for a hero at
// a power, with one item drawn for each slot among the catalogue's items of that slot's quality.
class BotConfigGenerator {
 public:
  std::string hero = "tkMage";
  float configChance = 1;
  int heroLevel = 0;
  int perk1Level = 0;
  int perk2Level = 0;
  BotToolSlotValues<core::ItemQuality> qualities{};  // weaponQuality, chestQuality, ...
  BotToolSlotValues<int> levels{};                   // weaponLevel, chestLevel, ...
  std::string itemsJson;

  // Fills itemsJson, then logs the stats of the drawn items at their levels. A slot whose quality
  // no item has gets no item.
  void GenerateBotConfig(engine::Rng& rng, const player::HeroesConfigs& heroes, const core::ItemsMap& items);
};

}  // namespace bots
