#pragma once
#include "src/perks/HeroPerkWitchSpiders.h"

namespace perks {

// A bot Witch's spiders: the master summons at the bot's target, in battle or not, with the bot's
// room level and skin; the damage is credited to nobody.
class HeroPerkBotWitchSpiders final : public HeroPerkWitchSpiders {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
