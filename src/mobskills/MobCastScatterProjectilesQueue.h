#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/mobskills/MobScatterShots.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// Main shots one after another, mainProjectileCastDelay apart, each turned by its own small random
// deviation drawn from the caster's seed, so every client fires them the same ways, bursting into
// splinter fans where their time runs out. Casts may overlap.
class MobCastScatterProjectilesQueue final : public MobScatterShots {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Master only: the tree's cast task calls it.
  void CastProjectiles();
  // Receiver; each client takes its own damage.
  void CastQueueMainProjectilesRPC(std::int32_t startID, std::int32_t yRot, std::int32_t seed);

 private:
  engine::Routine CastQueue(std::int32_t startID, float yaw, std::int32_t seed);
};

}  // namespace mobskills
