#pragma once

namespace bots {

// A boss the bot goes for from heroLevel up to the next entry's level.
struct BotBossesConfig {
  int bossNumber = 0;
  int heroLevel = 0;
};

}  // namespace bots
