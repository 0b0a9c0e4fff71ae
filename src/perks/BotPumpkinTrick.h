#pragma once
#include "src/perks/PumpkinTrick.h"

namespace perks {

// A bot Pumpkin's trick, rolled on the master client.
class BotPumpkinTrick final : public PumpkinTrick {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
