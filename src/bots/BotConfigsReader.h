#pragma once
#include <map>
#include <string>
#include <vector>

#include "src/bots/BotBehaviorConfig.h"
#include "src/bots/BotConfig.h"

namespace core {
class Item;
}
namespace engine {
class DataReader;
}
namespace player {
class HeroesConfigs;
}

namespace bots {

// Reads the bot texts under data/bots/: the configurations of each world, the behaviours and the
// names. A text that cannot be used is logged and read as empty, which makes no bots.
struct BotConfigsReader {
  static constexpr const char* kConfigsFile = "bots/BotsConfigs.json";
  static constexpr const char* kBehaviorsFile = "bots/BotsBehaviors.json";
  static constexpr const char* kNamesFile = "bots/BotsNames.json";
  static constexpr float kStrongCoef = 1.7f;

  // Key: the world number, the position of the world's entry. The hero stats come from heroes
  // (none: they stay 0, logged).
  static std::map<int, std::vector<BotConfig>> ReadConfigs(const engine::DataReader& reader,
                                                           const player::HeroesConfigs* heroes);
  // A chance: a text holding a decimal number in invariant notation.
  static float ReadChance(const engine::DataReader& node);
  static std::vector<BotBehaviorConfig> ReadBehaviors(const engine::DataReader& reader);
  static std::map<int, std::vector<BotConfig>> LoadConfigs();
  static std::vector<BotBehaviorConfig> LoadBehaviors();
  static std::vector<std::string> LoadNames();

  // The item's bonuses at level into the hero configuration; a level past the item's per-level
  // lists counts as their last entry.
  static void AddParams(BotHeroConfig& config, const core::Item& item, int level);
};

}  // namespace bots
