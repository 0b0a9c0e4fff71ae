#pragma once
#include "src/perks/HeroPerkWerewolfVitality.h"

namespace perks {

// A bot Werewolf's vitality: the master raises its health from the bot's room level, unsaved, and
// its lucky kills heal it at once.
class HeroPerkBotWerewolfVitality final : public HeroPerkWerewolfVitality {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
