#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace skills {
class ChannelRay;
}

namespace mobskills {

// A mob channels damage rays fanned around itself: after a second's wind-up they turn with it and
// stop at walls, each client's copies hurting that client's own hero.
class ChannelRayController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kWindUp = 1.0f;
  static constexpr float kReach = 1000.0f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  // A boss hurts for its configuration's ray tick damage, a quarter of its boss damage in expeditions.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();
  void Update() override;

  // Master only: count rays, angle degrees apart.
  void CastRays(int count, float angle);
  void EndCast();
  // Receivers.
  void StartCastRPC(std::int32_t count, float angle);
  void EndCastRPC();

  int rayDamage() const { return values_.damage; }
  std::size_t rays() const { return rays_.size(); }

 private:
  engine::Routine Cast(int count, float angle);
  void RemoveRays();

  mobs::MobSkillValues values_;
  bool isRun_ = false;
  std::vector<engine::Ref<skills::ChannelRay>> rays_;
  engine::Coroutine cast_;
};

}  // namespace mobskills
