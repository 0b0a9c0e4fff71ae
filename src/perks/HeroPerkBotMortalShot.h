#pragma once
#include "src/bots/Bot.h"
#include "src/perks/PirateMortalShot.h"

namespace perks {

// A bot Pirate's mortal shot, rolled on the master client at the bot's own target at any distance.
class HeroPerkBotMortalShot final : public PirateMortalShot {
 public:
  bool IsBotPerk() const override { return true; }

 protected:
  engine::GameObject* FindTarget() const override { return hero_.bot() ? hero_.bot()->GetTarget() : nullptr; }
};

}  // namespace perks
