/*
 * Makes a mob warn, strike and lunge forward. OnStart starts Animate, which shows the alert zone,
 * waits, plays the strike, waits again and calls TryDash; that starts Dash, or goes straight to
 * EndDash when the mob is dead or stunned. Both ways end in EndDash, which sets isComplete_ for
 * OnUpdate and gives the mob back its agent and knock-back. animating_ and dashing_ mark the two
 * phases, so that a new start does not overlap them.
 */
#include "src/mobai/melee/MeeleStrike.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/ChargeAlertZone.h"
#include "src/skills/attackobjects/KnockBack.h"

namespace mobai {

using engine::bt::TaskStatus;

void MeeleStrike::Load(engine::bt::TaskReader& reader) {
  reader.Field("chargeTime", chargeTime_);
  reader.Field("strikeMoveCoef", strikeMoveCoef_);
  reader.Field("interruptMask", interruptMask_);
  reader.Field("attackDelay", attackDelay_);
  reader.Field("disableKnockBack", disableKnockBack_);
}

void MeeleStrike::OnAwake() {
  engine::GameObject& mob = gameObject();
  if (const auto* capsule = mob.GetComponent<engine::CapsuleCollider>()) bodyRadius_ = capsule->radius();
  alertZone_ = mob.GetComponent<skills::ChargeAlertZone>();
  // Left empty unless disableKnockBack is set, which turns the stop and resume calls below into
  // no-ops.
  if (disableKnockBack_) knockBack_ = mob.GetComponent<skills::KnockBack>();
}

void MeeleStrike::OnStart() {
  if (animating_ || dashing_) {
    // A lunge still under way: this one adds nothing.
    isComplete_ = true;
    return;
  }
  engine::GameObject& mob = gameObject();
  if (!controller_) controller_ = mobs::MobController::GetMobController(&mob);
  if (!animator_) animator_ = player::PlayerAnimator::GetPlayerAnimator(&mob);
  if (!health_) health_ = player::Health::GetHealth(&mob);
  if (!perks_) perks_ = player::PlayerPerks::GetPlayerPerks(&mob);
  if (!agent_) agent_ = mob.GetComponent<engine::NavMeshAgent>();
  isComplete_ = false;
  animating_ = StartCoroutine(Animate());
}

TaskStatus MeeleStrike::OnUpdate() { return isComplete_ ? TaskStatus::Success : TaskStatus::Running; }

engine::Routine MeeleStrike::Animate() {
  if (player::PlayerAnimator* animator = animator_.get()) animator->MoveAnim(0, 0);
  // The zone's time is the sum of the two waits, so it covers the mob's whole stand before the
  // dash.
  if (skills::ChargeAlertZone* zone = alertZone_.get()) zone->ShowAlertZone(attackDelay_ + kWarning);
  co_await engine::WaitForSeconds{kWarning};
  if (player::PlayerAnimator* animator = animator_.get()) animator->RoundStrikeAnimNet();
  co_await engine::WaitForSeconds{attackDelay_};
  animating_ = {};
  TryDash();
}

// A missing health or perks component counts as not halted.
bool MeeleStrike::Halted() const {
  const player::Health* health = health_.get();
  const player::PlayerPerks* perks = perks_.get();
  return (health && health->isDead()) || (perks && perks->IsInStun());
}

void MeeleStrike::TryDash() {
  if (Halted() || dashing_) {
    EndDash();
    return;
  }
  dashing_ = StartCoroutine(Dash());
}

engine::Routine MeeleStrike::Dash() {
  if (skills::KnockBack* knockBack = knockBack_.get()) knockBack->StopKnockBack();
  const float start = TaskClock::Now();
  // The dash sets the position itself, so the agent is off until EndDash to keep it from steering
  // the same transform.
  if (engine::NavMeshAgent* agent = agent_.get()) agent->set_enabled(false);
  const float chargeTime = chargeTime_.Value();
  const float speed = strikeMoveCoef_.Value();
  // Halted() is asked again every frame, so a death or stun ends the dash midway.
  while (TaskClock::Now() - start < chargeTime && !Halted()) {
    const engine::Vector3 forward = transform().forward();
    const float step = engine::Time::deltaTime() * speed;
    engine::RaycastHit hit;
    const engine::Vector3 origin = transform().position() + engine::Vector3(0, kProbeHeight, 0);
    // The probe reaches one step plus the body's radius: with radius 0.5, speed 12 and 60 frames a
    // second, 0.2 + 0.5 = 0.7. A hit ends the dash before this frame's step is taken.
    if (engine::Physics::SphereCast(origin, kProbeRadius, forward, hit, step + bodyRadius_,
                                    static_cast<std::uint32_t>(interruptMask_))) {
      break;
    }
    transform().set_position(transform().position() + forward * step);
    co_await engine::NextFrame{};
  }
  dashing_ = {};
  EndDash();
}

void MeeleStrike::EndDash() {
  if (engine::NavMeshAgent* agent = agent_.get()) {
    const mobs::MobController* controller = controller_.get();
    // Not simply switched on: a mob whose controller does not use the nav mesh keeps its agent
    // off, while one without a controller gets it back.
    agent->set_enabled(!controller || controller->UsesNavMesh());
  }
  isComplete_ = true;
  if (player::PlayerAnimator* animator = animator_.get()) animator->MoveAnim(0, 0);
  if (skills::KnockBack* knockBack = knockBack_.get()) knockBack->ResumeKnockBack();
}

}  // namespace mobai
