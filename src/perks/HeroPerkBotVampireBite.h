#pragma once
#include "src/perks/HeroPerkVampireBite.h"

namespace perks {

// A bot Vampire's bite: the master bites the bot's target; the stacks live in the bot's room
// property, which every client reads at start and counts on with each bite kill.
class HeroPerkBotVampireBite final : public HeroPerkVampireBite {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
