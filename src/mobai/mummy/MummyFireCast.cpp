/*
 * Fires the fan from a coroutine: OnStart launches Fan, which sets isComplete_ as its last act,
 * and OnUpdate only polls that flag. The wind-up, the gaps between volleys and the recovery are
 * waits inside the coroutine. OnAwake fetches the components once, and every use checks the
 * reference again.
 */
#include "src/mobai/mummy/MummyFireCast.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::bt::TaskStatus;

void MummyFireCast::Load(engine::bt::TaskReader& reader) {
  reader.Field("maxAngle", maxAngle_);
  reader.Field("angleIncrement", angleIncrement_);
  reader.Field("projectileSpawnDelay", projectileSpawnDelay_);
  reader.Field("attackDamage", attackDamage_);
  reader.Field("projVelosityIncrement", projVelosityIncrement_);
  reader.Field("lastAttackTime", lastAttackTime_);
}

void MummyFireCast::OnAwake() {
  controller_ = gameObject().GetComponent<mobs::MobController>();
  animator_ = gameObject().GetComponent<player::PlayerAnimator>();
  params_ = gameObject().GetComponent<player::PlayerParams>();
  perks_ = gameObject().GetComponent<player::PlayerPerks>();
  health_ = gameObject().GetComponent<player::MobHealth>();
}

void MummyFireCast::OnStart() {
  isComplete_ = false;
  fan_ = StartCoroutine(Fan());
}

TaskStatus MummyFireCast::OnUpdate() { return isComplete_ ? TaskStatus::Success : TaskStatus::Running; }

// isComplete_ tells a finished fan from one cut short, and only the latter still has a coroutine
// to stop. A fan stopped before its loop is over leaves lastAttackTime unwritten.
void MummyFireCast::OnEnd() {
  if (fan_ && !isComplete_) tree().StopCoroutine(fan_);
  fan_ = {};
}

// A missing controller counts as a reason to stop, which lets Fan dereference controller_ right
// after this check; missing perks or health do not.
bool MummyFireCast::MustStop() const {
  const player::PlayerPerks* perks = perks_.get();
  const player::MobHealth* health = health_.get();
  return !controller_ || (perks && perks->HaveControlPerk()) || (health && health->isDead());
}

engine::Routine MummyFireCast::Fan() {
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    animator->AttackAnimNet(1);
  }
  co_await engine::WaitForSeconds{kWindUp};
  float speedOffset = static_cast<float>(projVelosityIncrement_.Value());
  // With maxAngle 30, angleIncrement 15 and projVelosityIncrement 2, the volleys are 0° at offset
  // 0, ±15° at offset 2 and ±30° at offset 4.
  for (int angle = 0; angle <= maxAngle_.Value() && !MustStop(); angle += angleIncrement_.Value()) {
    const player::PlayerParams* params = params_.get();
    const float power = params ? params->skillPower.GetValue() : 0.0f;
    // Skill power is read anew for each volley, and the sum loses its fraction: 10 + 2.7 deals 12.
    const int damage = static_cast<int>(static_cast<float>(attackDamage_.Value()) + power);
    mobs::MobController& controller = *controller_.get();
    if (angle == 0) {
      controller.CastProjectile(damage, transform().rotation(), 0, "", 0, false, 0);
    } else {
      for (const int yaw : {angle, -angle}) {
        const engine::Quaternion rotation = transform().rotation() * engine::Quat::Euler(0, static_cast<float>(yaw), 0);
        controller.CastProjectile(damage, rotation, speedOffset, "", 0, false, 0);
      }
      speedOffset += static_cast<float>(projVelosityIncrement_.Value());
    }
    co_await engine::WaitForSeconds{projectileSpawnDelay_.Value()};
  }
  // Stamped before the recovery, so those 0.6 s already count as time since the attack.
  lastAttackTime_.SetValue(TaskClock::Now());
  co_await engine::WaitForSeconds{kRecover};
  isComplete_ = true;
}

}  // namespace mobai
