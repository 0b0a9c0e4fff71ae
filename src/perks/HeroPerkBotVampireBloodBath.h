#pragma once
#include "src/perks/HeroPerkVampireBloodBath.h"

namespace perks {

// A bot Vampire's blood bath: on the master each of the bot's kills adds 1 blood at once.
class HeroPerkBotVampireBloodBath final : public HeroPerkVampireBloodBath {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
