#pragma once
#include <cstddef>
#include <vector>

namespace bots {

// A boss the bot goes for from heroLevel up to the next entry's level.
struct BotBossesConfig {
  static constexpr int kLastBandEnd = 99;

  int bossNumber = 0;
  int heroLevel = 0;

  // The entry whose band holds the level: from its heroLevel up to, not including, the next
  // entry's (kLastBandEnd after the last); none when no band does.
  static const BotBossesConfig* ForLevel(const std::vector<BotBossesConfig>& bosses, int level) {
    for (std::size_t i = 0; i < bosses.size(); ++i) {
      const int end = i + 1 < bosses.size() ? bosses[i + 1].heroLevel : kLastBandEnd;
      if (level >= bosses[i].heroLevel && level < end) return &bosses[i];
    }
    return nullptr;
  }
};

}  // namespace bots
