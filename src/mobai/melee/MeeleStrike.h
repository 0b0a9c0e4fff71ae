#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace engine {
class NavMeshAgent;
}
namespace mobs {
class MobController;
}
namespace player {
class Health;
class PlayerAnimator;
class PlayerPerks;
}  // namespace player
namespace skills {
class ChargeAlertZone;
class KnockBack;
}  // namespace skills

namespace mobai {

// A telegraphed lunge: the mob stops, its alert zone warns for the whole wind-up, the round strike
// plays on every client, and attackDelay later the mob dashes ahead for chargeTime at
// strikeMoveCoef units a second unless something on interruptMask stands in the way. A stun or
// death skips or ends the dash. It deals no damage itself. Runs until the lunge is over.
class MeeleStrike : public engine::bt::ActionTask {
 public:
  static constexpr float kWarning = 0.2f;
  static constexpr float kProbeHeight = 1.5f;
  static constexpr float kProbeRadius = 0.1f;

  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Animate();
  engine::Routine Dash();
  void TryDash();
  void EndDash();
  bool Halted() const;

  engine::bt::SharedFloat chargeTime_;
  engine::bt::SharedFloat strikeMoveCoef_;
  std::int32_t interruptMask_ = 0;
  float attackDelay_ = 0.5f;
  bool disableKnockBack_ = false;

  float bodyRadius_ = 0.5f;
  engine::Ref<skills::ChargeAlertZone> alertZone_;
  engine::Ref<skills::KnockBack> knockBack_;
  engine::Ref<mobs::MobController> controller_;
  engine::Ref<player::PlayerAnimator> animator_;
  engine::Ref<player::Health> health_;
  engine::Ref<player::PlayerPerks> perks_;
  engine::Ref<engine::NavMeshAgent> agent_;
  engine::Coroutine animating_;
  engine::Coroutine dashing_;
  bool isComplete_ = true;
};

}  // namespace mobai
