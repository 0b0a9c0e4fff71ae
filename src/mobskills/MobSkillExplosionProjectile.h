#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}
namespace skills {
class Projectile;
}

namespace mobskills {

// One large shot that bursts into a fan of fragments where its flight ends, by a hit, a wall or its
// time. Fragments take their ids and damage from this component's latest cast on each client.
class MobSkillExplosionProjectile final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // A boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Master only: the tree's cast task calls it.
  void CastProjectile();
  // Receiver; the yaw in degrees, unpacked.
  void CastExplosionProjectileRPC(std::int32_t damage, std::int32_t startID, float yRotation);

 private:
  void Burst(skills::Projectile& main, const char* endedBy);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  std::int32_t projectileID_ = 0;
  int fullDamage_ = 0;
};

}  // namespace mobskills
