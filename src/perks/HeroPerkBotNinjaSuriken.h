#pragma once
#include "src/perks/HeroPerkNinjaSuriken.h"

namespace perks {

// A bot Ninja's fan, rolled on the master client from the bot's own critical hits.
class HeroPerkBotNinjaSuriken final : public HeroPerkNinjaSuriken {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
