#pragma once
#include <cstdint>

#include "src/mobskills/MobScatterShots.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// Main shots even around the caster, bursting into splinter fans where their time runs out.
class MobCastScatterProjectiles final : public MobScatterShots {
 public:
  static void BindMethods(engine::MethodTable& t);

  // It keeps its authored damage, a boss's too.
  void OnPhotonInstantiate(const realtime::MessageInfo&) override {}
  // Master only: the tree's cast task calls it.
  void CastProjectiles();
  // Receiver.
  void CastMainProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot);
};

}  // namespace mobskills
