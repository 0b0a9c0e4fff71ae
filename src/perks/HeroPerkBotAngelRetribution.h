#pragma once
#include "src/perks/HeroPerkAngelRetribution.h"

namespace perks {

// A bot Angel's retribution: rolled on the master client on the bot's own hits.
class HeroPerkBotAngelRetribution final : public HeroPerkAngelRetribution {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
