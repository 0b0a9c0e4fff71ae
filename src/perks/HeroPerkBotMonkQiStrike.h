#pragma once
#include "src/perks/HeroPerkMonkQiStrike.h"

namespace perks {

// A bot Monk's qi strike: the master strikes at once on a lucky kill, with a tripled cooldown.
class HeroPerkBotMonkQiStrike final : public HeroPerkMonkQiStrike {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
