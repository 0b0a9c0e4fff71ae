#pragma once
#include "src/perks/HeroPerkDemonHealing.h"

namespace perks {

// A bot Demon's healing: its own hits, decided on the master client.
class HeroPerkBotDemonHealing final : public HeroPerkDemonHealing {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
