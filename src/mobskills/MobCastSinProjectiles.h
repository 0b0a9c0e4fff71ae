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

// A mob's stream of projectiles that weave sideways on a sine curve, one every delay seconds along
// the caster's yaw. A new cast stops the stream still running.
class MobCastSinProjectiles final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss takes its configuration's base damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Master only: the tree's cast task calls it.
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
