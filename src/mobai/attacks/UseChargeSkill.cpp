/*
 * Carries a mob through a charge in two coroutines, Turn for the wind-up and Dash for the run,
 * with an animation event as the switch between them. OnAwake finds the components and subscribes
 * to that event, to control perks and to death. OnStart begins the wind-up, OnWindUpEnd replaces
 * Turn with Dash, and Cancel ends either phase. isRun_ is what OnUpdate reports, while the two
 * coroutine handles tell which phase is active.
 */
#include "src/mobai/attacks/UseChargeSkill.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/animation/Animator.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/GameEffects.h"
#include "src/mobai/ModelEvents.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobai {

using engine::Vector3;
using engine::bt::TaskStatus;

namespace {
// Height above the mob's position from which the dash sweeps when the model has no chest bone.
constexpr float kOriginHeight = 3.0f;
constexpr char kChestBone[] = "Chest";
}  // namespace

void UseChargeSkill::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("model", model_);
  reader.Field("chargeTime", chargeTime_);
  reader.Field("chargeMaxDistance", chargeMaxDistance_);
  reader.Field("lastTimeUsedCharge", lastTimeUsedCharge_);
  reader.Field("stopWhenHitPlayer", stopWhenHitPlayer_);
  reader.Field("hitRadius", hitRadius_);
  reader.Field("hitEffect", hitEffectName_);
  reader.Field("hitLayers", hitLayers_);
  reader.Field("chargeSound", chargeSound_);
}

void UseChargeSkill::OnAwake() {
  engine::GameObject& mob = gameObject();
  // The name is resolved once. An unknown name is logged and leaves hitEffect_ null, so the charge
  // still runs and stops on hits but applies no effect.
  if (!hitEffectName_.empty()) {
    hitEffect_ = effects::GameEffects::Get().Find(hitEffectName_);
    if (!hitEffect_) engine::Log::Error(mob.name() + ": no game effect \"" + hitEffectName_ + "\" for its charge; it strikes with none");
  }
  if (const auto* capsule = mob.GetComponent<engine::CapsuleCollider>()) bodyRadius_ = capsule->radius();
  animator_ = player::PlayerAnimator::GetPlayerAnimator(&mob);
  controller_ = mob.GetComponent<mobs::MobController>();
  health_ = mob.GetComponent<player::MobHealth>();
  perks_ = mob.GetComponent<player::PlayerPerks>();
  events_ = ModelEvents(model_, mob);
  if (player::PlayerPerks* perks = perks_.get()) controlHook_ = perks->onControlPerkApply.Subscribe([this] { Cancel(); });
  if (player::AnimationEventsController* events = events_.get()) {
    windUpHook_ = events->onFinishChargePrepare().Subscribe([this] { OnWindUpEnd(); });
  }
  if (player::MobHealth* health = health_.get()) {
    deathHook_ = health->onDie.Subscribe([this](player::Health*, Vector3) {
      // Unhooking first keeps later perk and animation events from reaching a dead mob's task;
      // Cancel then ends the charge in progress.
      Unhook();
      Cancel();
    });
  }
}

void UseChargeSkill::OnStart() {
  // A hero struck at the end of the last charge can be struck again at once in this one.
  lastHitPlayer_ = nullptr;
  isRun_ = true;
  engine::GameObject* target = target_.Value().get();
  if (!target) {
    // Without a target the charge ends before any animation, trail or cooldown time is touched,
    // and OnUpdate reports success.
    isRun_ = false;
    return;
  }
  targetHealth_ = player::Health::GetHealth(target);
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    if (engine::Animator* bones = animator->animator()) bones->SetTrigger("OnCharge");
  }
  SetCharging(true);
  SetTrails(true);
  lastTimeUsedCharge_.SetValue(TaskClock::Now());
  // The handle also marks the wind-up: OnWindUpEnd ignores its event unless turning_ is set.
  turning_ = StartCoroutine(Turn());
}

TaskStatus UseChargeSkill::OnUpdate() { return isRun_ ? TaskStatus::Running : TaskStatus::Success; }

engine::Routine UseChargeSkill::Turn() {
  while (true) {
    engine::GameObject* target = target_.Value().get();
    const player::Health* health = targetHealth_.get();
    if (!target || !health || health->isDead()) {
      // Cleared before Cancel, which would otherwise stop the very coroutine that is calling it.
      turning_ = {};
      Cancel();
      co_return;
    }
    const Vector3 toTarget = target->transform().position() - transform().position();
    // A zero vector has no direction to look along, so the mob keeps its rotation.
    if (glm::length(toTarget) > 1e-5f) {
      const engine::Quaternion facing = engine::Quat::LookRotation(toTarget);
      // Each frame covers a share of the remaining turn, so the turn slows as it nears the target:
      // a 0.02 s frame covers 0.18 of it.
      transform().set_rotation(engine::Quat::Lerp(transform().rotation(), facing, engine::Time::deltaTime() * kTurnRate));
    }
    co_await engine::NextFrame{};
  }
}

void UseChargeSkill::OnWindUpEnd() {
  if (!isRun_ || !turning_) return;  // an end event of a charge this task did not start
  SetCharging(false);
  tree().StopCoroutine(turning_);
  turning_ = {};
  engine::GameObject* target = target_.Value().get();
  if (!target) {
    Cancel();
    return;
  }
  const Vector3 toTarget = target->transform().position() - transform().position();
  const float distance = glm::length(toTarget);
  // The direction is fixed here and the dash does not follow the target afterwards. A target at
  // the mob's own position gives a zero direction instead of a division by zero, and the mob then
  // stays in place for the dash.
  dashing_ = StartCoroutine(Dash(distance > 1e-5f ? toTarget / distance : Vector3(0)));
}

Vector3 UseChargeSkill::Origin() const {
  const player::PlayerAnimator* animator = animator_.get();
  const engine::Animator* bones = animator ? animator->animator() : nullptr;
  // The bone list is searched first, so the position is asked for by name only when the model has
  // that bone.
  if (const auto* controller = bones ? bones->runtimeAnimatorController().get() : nullptr) {
    for (const auto& bone : controller->bones) {
      if (bone.first == kChestBone) return bones->GetBonePosition(kChestBone);
    }
  }
  return transform().position() + Vector3(0, kOriginHeight, 0);
}

engine::Routine UseChargeSkill::Dash(Vector3 direction) {
  const float start = TaskClock::Now();
  const float chargeTime = chargeTime_.Value();
  // A distance of 12 in 0.8 s gives 15 per second. A charge time of zero gives speed 0, and the
  // loop ends after one pass.
  const float speed = chargeTime > 0 ? chargeMaxDistance_.Value() / chargeTime : 0.0f;
  if (mobs::MobController* controller = controller_.get(); controller && !chargeSound_.empty()) controller->PlaySound(chargeSound_);
  while (isRun_) {
    const player::PlayerPerks* perks = perks_.get();
    // Stun is also polled here, so a mob already stunned when the dash begins does not move.
    if (perks && perks->HavePerk(player::PerkType::stuned)) {
      isRun_ = false;
      break;
    }
    // The sweep is as long as this frame's move, 0.3 at speed 15 and 0.02 s, so what lies between
    // two positions is met and not jumped over.
    const float step = glm::length(direction) * engine::Time::deltaTime() * speed;
    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(Origin(), hitRadius_, direction, hit, step, static_cast<std::uint32_t>(hitLayers_))) {
      engine::GameObject& struck = hit.collider->gameObject();
      // Other layers in hitLayers_ can stop the mob but take no effect. The last hero struck is
      // skipped, or a dash that passes through would strike again every frame.
      if (struck.layer() == engine::PhysicsLayers::Player && lastHitPlayer_.get() != &struck) {
        if (mobs::MobController* controller = controller_.get(); controller && hitEffect_) {
          controller->ApplyEffect(*hitEffect_, struck, &gameObject(), engine::Value(), "mobHit");
        }
        StartCoroutine(ForgetStruck(&struck));
        lastHitPlayer_ = &struck;
      }
      if (stopWhenHitPlayer_) {
        // The mob's centre is put one body radius short of the contact point, so its body ends at
        // the surface.
        transform().set_position(hit.point - direction * bodyRadius_);
        isRun_ = false;
      }
    }
    // Skipped once the mob has halted, or the step would push it past the position just set.
    if (isRun_) transform().set_position(transform().position() + direction * engine::Time::deltaTime() * speed);
    if (TaskClock::Now() >= start + chargeTime) isRun_ = false;
    co_await engine::NextFrame{};
  }
  // Reached when the dash ends by itself; a coroutine stopped by Cancel does not get here, so
  // Cancel does the same clean-up.
  dashing_ = {};
  SetTrails(false);
}

engine::Routine UseChargeSkill::ForgetStruck(engine::GameObject* struck) {
  co_await engine::WaitForSeconds{kStrikeAgain};
  // If A is struck at 0 and B at 0.3, A's timer at 0.5 must leave B in place. The raw pointer is
  // compared and not dereferenced, as the hero may be gone after the wait.
  if (lastHitPlayer_.get() == struck) lastHitPlayer_ = nullptr;
}

// Works in either phase and when idle: empty handles are skipped, and the flags are simply set to
// their resting state.
void UseChargeSkill::Cancel() {
  if (turning_) tree().StopCoroutine(turning_);
  if (dashing_) tree().StopCoroutine(dashing_);
  turning_ = {};
  dashing_ = {};
  SetCharging(false);
  SetTrails(false);
  isRun_ = false;
}

void UseChargeSkill::SetTrails(bool shown) {
  mobs::MobController* controller = controller_.get();
  // The controller is called only on a change, so hiding trails that are already hidden does
  // nothing.
  if (!controller || trailsOn_ == shown) return;
  trailsOn_ = shown;
  if (shown) {
    controller->ActivateTrails();
  } else {
    controller->DeactivateTrails();
  }
}

void UseChargeSkill::SetCharging(bool charging) {
  player::PlayerAnimator* animator = animator_.get();
  if (engine::Animator* bones = animator ? animator->animator() : nullptr) bones->SetBool("Charge", charging);
}

void UseChargeSkill::Unhook() {
  if (player::PlayerPerks* perks = perks_.get(); perks && controlHook_) perks->onControlPerkApply.Unsubscribe(controlHook_);
  if (player::AnimationEventsController* events = events_.get(); events && windUpHook_) events->onFinishChargePrepare().Unsubscribe(windUpHook_);
  if (player::MobHealth* health = health_.get(); health && deathHook_) health->onDie.Unsubscribe(deathHook_);
  // Zeroed ids make a second call harmless, as when the destructor runs after the mob's death. The
  // subscriptions capture this and must not outlive the task.
  controlHook_ = windUpHook_ = deathHook_ = 0;
}

}  // namespace mobai
