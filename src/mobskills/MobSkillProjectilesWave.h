#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// One fan of the caster's own projectiles, waveAngle wide round its yaw, sent castDelay after the
// task asked unless the caster died meanwhile.
class MobSkillProjectilesWave final : public MobProjectileSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Master only.
  void CastProjectiles();
  // Receiver, played even within the pause delay; the yaw is packed.
  void CastProjectilesWaveRPC(std::int32_t startID, std::int32_t yRot);

 private:
  engine::Routine Delayed();
};

}  // namespace mobskills
