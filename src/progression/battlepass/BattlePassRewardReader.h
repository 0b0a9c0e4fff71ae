#pragma once
#include <string>
#include <vector>

#include "src/progression/battlepass/BPSeason.h"
#include "src/progression/battlepass/RandomItemIcons.h"

namespace engine {
class DataReader;
}
namespace core {
class ItemsMap;
}
namespace player {
class HeroesConfigs;
struct HeroConfig;
}

namespace progression {

// Reads seasons, tiers and rewards of the battle pass document. A reward object holds one kind:
// the first key found in the reading order decides it. A value of the wrong type, a date not
// "dd.MM.yyyy", an unknown item type or quality, or an "itemId" of no item fails the read.
class BattlePassRewardReader {
 public:
  // heroes may be none: hero rewards then find no hero.
  BattlePassRewardReader(const std::vector<std::string>& chestsNames, const RandomItemIcons& icons,
                         const core::ItemsMap& items, const player::HeroesConfigs* heroes);

  BPSeason ReadSeason(const engine::DataReader& season, int rewardCrystalsCost);
  BPRewardContent ReadTier(const engine::DataReader& tier);
  // Skin names that the premium rewards read so far give.
  const std::vector<std::string>& skins() const { return skins_; }

 private:
  BPReward ReadFreeReward(const engine::DataReader& reward) const;
  BPReward ReadPremiumReward(const engine::DataReader& reward);
  // The shared kinds "chest", "gold" and "items"; false when the object holds none of them.
  bool ReadCommonKind(const engine::DataReader& reward, BPReward& out) const;
  BPItemReward ReadItems(const engine::DataReader& items) const;
  const player::HeroConfig* Hero(const engine::DataReader& reward) const;
  static BRDate ReadDate(const engine::DataReader& date);

  const std::vector<std::string>& chestsNames_;
  const RandomItemIcons& icons_;
  const core::ItemsMap& items_;
  const player::HeroesConfigs* heroes_;
  std::vector<std::string> skins_;
};

}  // namespace progression
