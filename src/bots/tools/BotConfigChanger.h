#pragma once
#include <string>

#include "src/bots/tools/BotToolSlots.h"

namespace core {
class ItemsMap;
}
namespace player {
class HeroesConfigs;
}

namespace bots {

enum class BotConfigChangerOption { showHeroConfig = 0, changeSkinChances = 1, showAVGHeroesStats = 2 };

// A designer tool over the bot configurations: the stats of a hero wearing named items, the mean
// health and damage of one world's configurations, and the skin chances turned down.
class BotConfigChanger {
 public:
  BotConfigChangerOption option = BotConfigChangerOption::showHeroConfig;
  // showHeroConfig
  std::string hero = "tkMage";
  int heroLevel = 0;
  BotToolSlotValues<std::string> names{};  // weaponName, chestName, ...; empty: no item
  BotToolSlotValues<int> levels{};          // weaponLevel, chestLevel, ...
  // showAVGHeroesStats
  std::string heroesConfigsList;
  int mapNumber = 0;
  // changeSkinChances
  std::string config;
  std::string fixedConfig;

  // Runs the action the option names; false, logged, when its text cannot be used.
  bool Run(const player::HeroesConfigs& heroes, const core::ItemsMap& items);
  // Logs and returns the stats summary; an item name no item has is logged and skipped.
  std::string ShowConfig(const player::HeroesConfigs& heroes, const core::ItemsMap& items) const;
  // Logs "health: " and "damage: " of each configuration of world mapNumber, then their means.
  bool ShowAVGConfig(const player::HeroesConfigs& heroes) const;
  // A "Regular" skin gets chance "1"; otherwise 0.8 becomes "0.2" and 0.25 becomes "0.05".
  bool ChangeSkinChances();
};

}  // namespace bots
