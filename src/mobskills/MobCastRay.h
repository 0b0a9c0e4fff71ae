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

// A mob's one aimed ray: the master sends the packed end point, and every client runs the same
// pooled ray from the cast point to it, aiming first or, with castOnlyBlast, blasting at once.
class MobCastRay final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // What a packed axis may hold.
  static constexpr float kMinPacked = -655.36f;
  static constexpr float kMaxPacked = 655.34f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  void Awake() override;
  // A boss hits with its configuration's melee damage.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Master only; the rotation is not used.
  void CastRay(engine::Vector3 endPoint, engine::Quaternion rotation);
  void CastRayRPC(std::int32_t x, std::int32_t y, std::int32_t z);
  // Where the ray starts now.
  engine::Vector3 CastPoint() const;

 private:
  engine::Routine WaitAndCast(std::int32_t x, std::int32_t y, std::int32_t z);
  void Cast(std::int32_t x, std::int32_t y, std::int32_t z);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
