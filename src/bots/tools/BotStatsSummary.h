#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Item;
}
namespace player {
class HeroesConfigs;
}

namespace bots {

struct BotItemLevel {
  const core::Item* item = nullptr;
  int level = 0;
};

// The designer tools' summary of a hero at a power level wearing items at their levels: health,
// damage, defence, attack speed and the critical values, then the heal and experience percents of
// the items' amplifying perks when above 0. Logged, and returned.
std::string ShowStats(const player::HeroesConfigs& heroes, std::string_view heroName, int heroLevel,
                      const std::vector<BotItemLevel>& items);

}  // namespace bots
