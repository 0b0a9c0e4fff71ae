#pragma once

namespace bots {

// A jinn the bot visits once its level is above heroLevel.
struct BotJinnsConfig {
  int jinnNumber = 0;
  int heroLevel = 0;
};

}  // namespace bots
