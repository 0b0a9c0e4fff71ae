#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// Weaving projectiles in castPointsCount evenly spaced directions at once, count steps delay
// seconds apart, from where the caster stood when the stream began. Casts run side by side.
class MobCastSinMultiProjectiles final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Master only.
  void CastMultiProjecties();
  // Receiver: each client settles the damage itself; the yaw is packed.
  void CastMultiSinProjectilesRPC(std::int32_t startID, std::int32_t yRot);

 private:
  engine::Routine Casting(std::int32_t damage, std::int32_t startID, float yRotation, engine::Vector3 from);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
