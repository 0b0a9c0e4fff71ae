#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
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

// Main shots even around the caster that burst into a fan of splinters where their flight time
// runs out; one that hits first bursts into nothing. Splinters take their ids and damage from this
// component's latest cast on each client.
class MobCastScatterProjectiles final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // Master only: the tree's cast task calls it.
  void CastProjectiles();
  // Receiver.
  void CastMainProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot);

 private:
  void Burst(const skills::Projectile& main);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  std::int32_t projectileID_ = 0;
  int fullDamage_ = 0;
};

}  // namespace mobskills
