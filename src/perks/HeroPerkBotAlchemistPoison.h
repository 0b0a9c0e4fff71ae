#pragma once
#include "src/perks/HeroPerkAlchemistPoison.h"

namespace perks {

// A bot Alchemist's bottle: rolled and flown on the master client only.
class HeroPerkBotAlchemistPoison final : public HeroPerkAlchemistPoison {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
