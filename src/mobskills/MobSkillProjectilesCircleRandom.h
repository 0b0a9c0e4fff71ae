#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// A burst of count projectiles round the caster's yaw, each turned and sped by seeded draws; with
// isNeedPlayCastAnimation it winds up first.
class MobSkillProjectilesCircleRandom final : public MobProjectileSkill {
 public:
  static constexpr float kWindUp = 0.5f;

  static void BindMethods(engine::MethodTable& t);

  // Master only.
  void CastProjectiles();
  // Receiver; the yaw is packed.
  void CastProjectilesCircleRandomRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot, std::uint8_t seed);

 private:
  engine::Routine Casting(int damage, std::int32_t startID, float yaw, std::uint8_t seed);
};

}  // namespace mobskills
