#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// Groups of fanned rays spread evenly round the caster, each ray a stream of projectiles sent in
// volleys from where the caster stood when the call came.
class MobSkillProjectilesRays final : public MobProjectileSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  // The yaw of ray k of group g: the groups even over 360 degrees from yaw, each group's rays
  // from left to right round its middle.
  static float RayYaw(const mobs::MobSkillValues& values, float yaw, int group, int k);

  // Master only.
  void CastProjectiles();
  // Receiver: each client settles the damage itself; the yaw is packed.
  void CastProjectilesRaysRPC(std::int32_t startID, std::int32_t yRot);

 private:
  engine::Routine Volleys(std::int32_t startID, float yaw);
};

}  // namespace mobskills
