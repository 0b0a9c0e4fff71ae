#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// One volley laid out in a shape: the master picks one of the skill's shape templates (projectiles)
// and every client throws that formation from the cast point, flying, turning and widening by the
// skill's values. No projectile ids are used.
class MobSkillCastProjectileShape final : public MobProjectileSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Master only: the tree's cast task calls it.
  void CastProjectiles();
  // Receiver; an index outside the list is logged and dropped.
  void CastProjectileShape(std::uint8_t projectileNumber, std::int32_t damage);

 private:
  engine::Routine AttackAfterAppearance();
};

}  // namespace mobskills
