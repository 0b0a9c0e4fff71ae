#pragma once
#include "src/perks/HeroPerkMonkAstralDouble.h"

namespace perks {

// A bot Monk's double: the master summons it at once on a lucky kill, with a doubled cooldown.
class HeroPerkBotMonkAstralDouble final : public HeroPerkMonkAstralDouble {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
