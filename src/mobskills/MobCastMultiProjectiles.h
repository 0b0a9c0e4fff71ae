#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// One fan of projectiles at once from a point the master names, along the caster's yaw as the
// master sees it.
class MobCastMultiProjectiles final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // Master only: the world point the fan starts from (its height is the fan's own).
  void CastProjectiles(engine::Vector3 point);
  // Receiver; point and yaw are packed.
  void CastMobMultiProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t x, std::int32_t z,
                                  std::int32_t yRot);

 private:
  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
