#pragma once
#include <cstdint>

#include "engine/Routine.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// A spinning strike: count volleys, one projectile from each cast point as the caster stands at
// that moment, each sped by a seeded draw.
class ScarecrowSpinAttack final : public MobProjectileSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Where a cast point stands now and which way it faces: its offset in the caster's frame,
  // turned away from the caster's middle.
  engine::Vector3 CastPointPosition(const engine::Vector3& offset) const;
  engine::Quaternion CastPointRotation(const engine::Vector3& offset) const;

  // Master only.
  void CastSpinAttack();
  // Receiver.
  void CastScarecrowSpinAttack(std::int32_t startID, std::uint8_t seed);

 private:
  engine::Routine Spin(std::int32_t startID, std::uint8_t seed);
};

}  // namespace mobskills
