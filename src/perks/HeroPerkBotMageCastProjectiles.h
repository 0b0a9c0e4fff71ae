#pragma once
#include "src/perks/HeroPerkMageCastProjectiles.h"

namespace perks {

// A bot Mage's fan, rolled on the master client. The bot has no target of its own yet, so the fan
// flies along the bot's heading.
class HeroPerkBotMageCastProjectiles final : public HeroPerkMageCastProjectiles {
 public:
  bool IsBotPerk() const override { return true; }

 protected:
  engine::GameObject* FindTarget() const override { return nullptr; }
};

}  // namespace perks
