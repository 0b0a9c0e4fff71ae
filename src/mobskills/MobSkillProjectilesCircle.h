#pragma once
#include <cstdint>

#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// An even ring of count projectiles round the caster, the first along its yaw; nothing random.
class MobSkillProjectilesCircle final : public MobProjectileSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Master only: the tree's cast task calls it.
  void CastProjectiles();
  // Receiver: each client settles the damage itself; the yaw is packed.
  void CastProjectilesCircleRPC(std::int32_t startID, std::int32_t yRot);
};

}  // namespace mobskills
