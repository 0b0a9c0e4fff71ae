#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace bots {

// A jinn the bot visits once its level is above heroLevel.
struct BotJinnsConfig {
  int jinnNumber = 0;
  int heroLevel = 0;

  // The first entry, in order, below the level whose jinn is not passed yet; none when no entry is.
  static const BotJinnsConfig* Next(const std::vector<BotJinnsConfig>& jinns, int level, const std::vector<std::uint8_t>& passed) {
    for (const BotJinnsConfig& jinn : jinns) {
      if (jinn.heroLevel >= level) continue;
      if (std::find(passed.begin(), passed.end(), static_cast<std::uint8_t>(jinn.jinnNumber)) == passed.end()) return &jinn;
    }
    return nullptr;
  }
};

}  // namespace bots
