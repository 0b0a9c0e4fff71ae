#pragma once
#include "src/bots/Bot.h"
#include "src/perks/HeroPerkMageCastProjectiles.h"

namespace perks {

// A bot Mage's fan, rolled on the master client and aimed at the bot's own target at any distance.
class HeroPerkBotMageCastProjectiles final : public HeroPerkMageCastProjectiles {
 public:
  bool IsBotPerk() const override { return true; }

 protected:
  engine::GameObject* FindTarget() const override { return hero_.bot() ? hero_.bot()->GetTarget() : nullptr; }
};

}  // namespace perks
