#pragma once
#include <cstdint>
#include <vector>

#include "engine/Routine.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// Seeded bursts of count projectiles, one round each yaw the task gives, after a wind-up.
class MobSkillMultiProjectilesCircleRandom final : public MobProjectileSkill {
 public:
  static constexpr float kWindUp = 0.5f;
  // More bursts than this in one call are taken as malformed.
  static constexpr std::size_t kMaxBursts = 36;

  static void BindMethods(engine::MethodTable& t);

  // Master only: one burst per world yaw, in order.
  void CastProjectiles(const std::vector<float>& eulerYs);
  // Receiver; the yaws are packed.
  void CastMultiProjectilesCircleRandomRPC(std::int32_t damage, std::int32_t startID,
                                           const std::vector<std::int32_t>& yRots, std::uint8_t seed);

 private:
  engine::Routine Casting(int damage, std::int32_t startID, std::vector<float> yaws, std::uint8_t seed);
};

}  // namespace mobskills
