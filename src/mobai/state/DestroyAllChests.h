#pragma once
#include "src/mobai/phase/ChestPhase.h"

namespace mobai {

// The boss smashes its room's mob chests: at the strike it tells this client's chests to break
// (DestroyAllBossChestsEvent); each still standing breaks through the master.
class DestroyAllChests final : public ChestPhase {
 protected:
  void OnStrike() override;
};

}  // namespace mobai
