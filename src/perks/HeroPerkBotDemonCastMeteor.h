#pragma once
#include "src/perks/HeroPerkDemonCastMeteor.h"

namespace perks {

// A bot Demon's meteor, filled and cast by the master client.
class HeroPerkBotDemonCastMeteor final : public HeroPerkDemonCastMeteor {
 public:
  bool IsBotPerk() const override { return true; }
};

}  // namespace perks
