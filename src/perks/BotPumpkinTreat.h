#pragma once
#include "src/perks/PumpkinTreat.h"

namespace perks {

// A bot Pumpkin's treat: the master fills it while the bot stands in its spawn area and always
// throws around the bot.
class BotPumpkinTreat final : public PumpkinTreat {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
