#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// Waves of projectile fans from the caster's cast point along the master's yaw, delay seconds apart;
// the master hears when the last wave's pause is over.
class MobCastMultiprojectilesQueue final : public engine::Component {
 public:
  static constexpr float kWindUp = 0.2f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // Master only: the tree's cast task calls it and waits for onEnd, called once.
  void CastProjectiles(std::function<void()> onEnd);
  // Receiver; the fan point and the caster's yaw are packed.
  void CastMobMultiProjectilesQueueRPC(std::int32_t damage, std::int32_t startID, std::int32_t x, std::int32_t z,
                                       std::int32_t yRot);

 private:
  engine::Routine Casting(int damage, std::int32_t startID, engine::Vector3 point, float yaw);
  void Finish();

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  std::function<void()> onEnd_;
};

}  // namespace mobskills
