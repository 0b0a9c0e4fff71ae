#pragma once
#include <cstdint>

#include "engine/Component.h"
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

// The Sin stream in pairs: each step launches two projectiles on the same yaw whose sine phases
// differ by 135, so they braid. It answers the Sin stream's call name; a new cast stops the running one.
class MobCastSpiralProjectiles final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kSecondPhase = -135.0f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Master only.
  void CastProjectiles();
  // Receiver; the yaw is packed.
  void CastSinProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t yRot);

 private:
  engine::Routine Casting(std::int32_t damage, std::int32_t startID, float yRotation);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
  engine::Coroutine cast_;
};

}  // namespace mobskills
