#pragma once
#include "src/perks/HeroPerkWerewolfClawsAttack.h"

namespace perks {

// A bot Werewolf's claw swipe: the master decides; the damage is credited to nobody.
class HeroPerkBotWerewolfClawsAttack final : public HeroPerkWerewolfClawsAttack {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
