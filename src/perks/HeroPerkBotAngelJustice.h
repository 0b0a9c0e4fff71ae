#pragma once
#include "src/perks/HeroPerkAngelJustice.h"

namespace perks {

// A bot Angel's justice zone: sized and blasted by the master client, whichever client that is.
class HeroPerkBotAngelJustice final : public HeroPerkAngelJustice {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
