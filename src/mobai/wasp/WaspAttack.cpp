/*
 * Fires a timed burst as a small state machine driven by OnUpdate: an optional wind-up, the shots,
 * a settling pause, then done. The phases share nextAt_, the earliest time at which the current
 * one may act. Turning is separate from the phases and steers the shots, since projectiles leave
 * along the boss's own rotation.
 */
#include "src/mobai/wasp/WaspAttack.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

void WaspAttack::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("attackDamage", attackDamage_);
  reader.Field("projectileCount", projectileCount_);
  reader.Field("shootDelay", shootDelay_);
  reader.Field("useCurAnimation", useCurAnimation_);
  reader.Field("isFollowTheTarget", isFollowTheTarget_);
  reader.Field("isUsePreemptivePoint", isUsePreemptivePoint_);
  reader.Field("preemptivePointOffset", preemptivePointOffset_);
}

void WaspAttack::OnAwake() {
  animator_ = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  controller_ = gameObject().GetComponent<mobs::MobController>();
  params_ = gameObject().GetComponent<player::PlayerParams>();
  perks_ = gameObject().GetComponent<player::PlayerPerks>();
  health_ = gameObject().GetComponent<player::Health>();
}

void WaspAttack::OnStart() {
  // Cleared first, so a run does not aim by the movement of an earlier run's target.
  targetParams_ = nullptr;
  targetController_ = nullptr;
  if (isUsePreemptivePoint_) {
    const engine::GameObject* target = target_.Value().get();
    targetParams_ = player::PlayerParams::GetPlayerParams(target);
    targetController_ = player::PlayerController::GetPlayerController(target);
  }
  if (player::PlayerAnimator* animator = animator_.get()) animator->MoveAnim(0, 0);
  shot_ = 0;
  const float now = TaskClock::Now();
  // Without the animation the wind-up is skipped and the first shot is due at the first update.
  phase_ = useCurAnimation_ ? Phase::WindUp : Phase::Shooting;
  nextAt_ = useCurAnimation_ ? now + kWindUp : now;
}

engine::bt::TaskStatus WaspAttack::OnUpdate() {
  const float now = TaskClock::Now();
  // Turning comes before shooting, so a shot uses this frame's rotation. It goes on through the
  // settling pause.
  if (phase_ != Phase::Done && isFollowTheTarget_) Follow();
  // nextAt_ is left as it is, so the first shot falls in the same update that ends the wind-up.
  if (phase_ == Phase::WindUp && now >= nextAt_) {
    if (player::PlayerAnimator* animator = animator_.get()) animator->SetAnimatorSpeed(kFastAnimation);
    phase_ = Phase::Shooting;
  }
  // One shot a frame at most, so a burst with no delay still spreads over frames.
  if (phase_ == Phase::Shooting && now >= nextAt_) {
    // The cut is tested only when a shot is due, so a full burst ends one shootDelay after its
    // last shot. Three shots 0.2 s apart without wind-up leave at 0, 0.2 and 0.4 s; the burst ends
    // at 0.6 s and the task at about 0.95 s, give or take a frame.
    if (BurstCut()) {
      EndBurst(now);
    } else {
      Shoot();
      ++shot_;
      nextAt_ = now + shootDelay_.Value();
    }
  }
  if (phase_ == Phase::Settling && now >= nextAt_) phase_ = Phase::Done;
  return phase_ == Phase::Done ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

// A count of 0 or less is cut before the first shot. A boss lacking health or perks is not cut on
// that account.
bool WaspAttack::BurstCut() const {
  if (shot_ >= projectileCount_.Value()) return true;
  const player::Health* health = health_.get();
  if (health && health->health() < 1) return true;
  const player::PlayerPerks* perks = perks_.get();
  return perks && perks->IsInStun();
}

void WaspAttack::EndBurst(float now) {
  // Undoes the faster animation set after the wind-up.
  if (player::PlayerAnimator* animator = animator_.get()) animator->SetAnimatorSpeed(1);
  phase_ = Phase::Settling;
  nextAt_ = now + kSettle;
}

void WaspAttack::Shoot() {
  mobs::MobController* controller = controller_.get();
  // The caller counts the shot even when nothing is cast, so the burst still ends.
  if (!controller) return;
  if (useCurAnimation_) {
    if (player::PlayerAnimator* animator = animator_.get()) animator->AttackAnimNet(1);
  }
  const player::PlayerParams* params = params_.get();
  const float power = params ? params->skillPower.GetValue() : 0.0f;
  // The cast drops the fraction: a power of 12.7 with attackDamage 5 gives 17.
  const int damage = static_cast<int>(power + static_cast<float>(attackDamage_.Value()));
  controller->CastProjectile(damage, gameObject().transform().rotation(), 0, "", 0, false, 0);
}

// Adds heading times speed times the offset to the target's position: speed 4 and offset 0.5 along
// a unit heading aim 2 units ahead. Lacking a controller or params, it gives the position itself.
// Follow has already checked that the target exists, which this method relies on.
engine::Vector3 WaspAttack::LeadPoint() const {
  const engine::GameObject* target = target_.Value().get();
  const engine::Vector3 at = target->transform().position();
  const player::PlayerController* controller = targetController_.get();
  const player::PlayerParams* params = targetParams_.get();
  const engine::Vector3 heading = controller ? controller->MoveDiretion() : engine::Vector3(0);
  const float speed = params ? params->speed.GetValue() : 0.0f;
  return at + heading * speed * preemptivePointOffset_;
}

void WaspAttack::Follow() {
  const engine::GameObject* target = target_.Value().get();
  if (!target) return;
  engine::Transform& self = gameObject().transform();
  engine::Vector3 to = (isUsePreemptivePoint_ ? LeadPoint() : target->transform().position()) - self.position();
  // Height is dropped so that the boss turns level and does not tilt towards its target.
  to.y = 0;
  // A zero vector gives no direction to look in.
  if (glm::dot(to, to) <= 0) return;
  // Each frame covers a share of the remaining turn: at 0.02 s a frame, 0.02 * 10 = 0.2 of it.
  self.set_rotation(engine::Quat::Lerp(self.rotation(), engine::Quat::LookRotation(to), engine::Time::deltaTime() * kFollowRate));
}

}  // namespace mobai
