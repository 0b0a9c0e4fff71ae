#pragma once
#include <cstdint>

#include "src/mobskills/MobScatterShots.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// One main shot along the caster's facing, bursting into a splinter fan where its time runs out.
class MobCastScatterProjectile final : public MobScatterShots {
 public:
  static void BindMethods(engine::MethodTable& t);

  // A boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Master only: the tree's cast task calls it.
  void CastProjectile();
  // Receiver; the yaw travels unpacked.
  void CastMainProjectileRPC(std::int32_t damage, std::int32_t startID, float yRotation);
};

}  // namespace mobskills
