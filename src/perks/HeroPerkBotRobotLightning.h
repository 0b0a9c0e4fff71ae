#pragma once
#include "src/perks/HeroPerkRobotLightning.h"

namespace perks {

// A bot Robot's chain lightning: the master chains at once on a lucky cast in the bot's area.
class HeroPerkBotRobotLightning final : public HeroPerkRobotLightning {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
