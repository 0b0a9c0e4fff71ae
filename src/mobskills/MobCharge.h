#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace player {
class MobHealth;
}

namespace mobskills {

// A straight rush: the master settles the end point (towards a target, short of the first wall,
// or a given point) and every client moves its own copy of the mob there with the position stream
// paused, so all show the same rush. The master's task hears when the recovery after it is over,
// and again should the mob die.
class MobCharge final : public engine::Component {
 public:
  static constexpr float kJumpWindUp = 0.8f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  void OnDestroy() override;
  void OnDespawned();

  // Master only: a rush towards the target (none: straight ahead), stopping short of a wall.
  void StartCharge(std::function<void()> onComplete, const engine::GameObject* target);
  // Master only: a rush to the point.
  void ChargeAtPoint(std::function<void()> onComplete, engine::Vector3 point);
  // Receiver; the point is packed. Not held back in the pause delay.
  void MobChargeRPC(std::int32_t x, std::int32_t z);

  // Where a rush from the caster in this direction ends.
  engine::Vector3 EndPoint(engine::Vector3 direction) const;
  bool isCharging() const { return static_cast<bool>(charge_); }

 private:
  engine::Routine Charge(engine::Vector3 point);
  bool StunnedByKnockback() const;
  bool Dead() const;
  void Complete();
  void SetSynchronized(bool on);
  void ShowAlert(engine::Vector3 at);
  void HideAlert();

  mobs::MobSkillValues values_;
  engine::Ref<player::MobHealth> mobHealth_;
  engine::Ref<engine::GameObject> alert_;
  engine::Coroutine charge_;
  std::function<void()> onComplete_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobskills
