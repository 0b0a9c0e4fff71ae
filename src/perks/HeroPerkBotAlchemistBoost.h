#pragma once
#include "src/perks/HeroPerkAlchemistBoost.h"

namespace perks {

// A bot Alchemist's boost: the master client counts the bot's kills as essence straight away.
class HeroPerkBotAlchemistBoost final : public HeroPerkAlchemistBoost {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
