#pragma once
#include "src/perks/HeroPerkRobotTurret.h"

namespace perks {

// A bot Robot's turret: the master fills the resource while the bot fights in its area.
class HeroPerkBotRobotTurret final : public HeroPerkRobotTurret {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
