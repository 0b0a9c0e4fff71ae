#pragma once
#include "src/perks/HeroPerkWitchBroom.h"

namespace perks {

// A bot Witch's broom: the master mounts her while she has no target, no boss and no spawner
// area, with the bot's room level.
class HeroPerkBotWitchBroom final : public HeroPerkWitchBroom {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
