#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobskills/PointVolley.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// One fan of projectiles at once from a point the master names, along the caster's yaw as the
// master sees it, each shot's speed offset drawn alike on every client from the master's seed.
class MobCastRandomMultiProjectiles final : public engine::Component, public PointVolley {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // Master only: the world point the fan starts from (its height is the fan's own).
  void CastProjectiles(engine::Vector3 point) override;
  // Receiver; point and yaw are packed.
  void CastMobRandomMultiProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t x, std::int32_t z,
                                        std::int32_t randomSeed, std::int32_t yRot);

 private:
  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
