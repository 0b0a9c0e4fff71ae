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

namespace mobskills {

// A spray of the mob's projectiles, each turned from its facing by an angle every client draws
// alike from the master's seed.
class MobCastProjectiles final : public engine::Component {
 public:
  // Lifetime a boss's projectile gains over the previous one in expeditions and trials.
  static constexpr float kLifetimeStep = 5.0f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // Master only: the tree's cast task calls it.
  void CastRandomAngleProjectiles();
  // Receiver.
  void CastMobProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t randomRotationSeed);

 private:
  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
