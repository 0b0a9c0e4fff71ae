/*
 * Runs a boss's charge in two coroutines on the GameManager. OnStart hooks the wind-up clip's end
 * event and the boss's death and starts Turn, which has no end of its own; OnWindUpEnd stops it,
 * fixes a direction and starts Rush. Rush moves the boss, strikes through StrikeAhead and clears
 * isRun_, the flag OnUpdate reports. The boss's collider, switched off for the rush, comes back
 * kSettle later, or sooner through OnDeath or a new start.
 */
#include "src/mobai/golem/MechanogolemCharge.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/animation/Animator.h"
#include "engine/bt/TaskReader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/GameEffects.h"
#include "src/mobai/ModelEvents.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/SpherePointController.h"
#include "src/mobskills/voice/BossVoices.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/run/GameManager.h"
#include "src/settings/fx/ParticleController.h"

namespace mobai {

using engine::Vector3;
using engine::bt::TaskStatus;

// Both the event handlers and the coroutines on the GameManager hold this task, so they must end
// before it does.
MechanogolemCharge::~MechanogolemCharge() {
  Unhook();
  StopRoutines();
}

void MechanogolemCharge::Load(engine::bt::TaskReader& reader) {
  reader.Field("model", model_);
  reader.Field("target", target_);
  reader.Field("chargeTime", chargeTime_);
  reader.Field("chargeMaxDistance", chargeMaxDistance_);
  reader.Field("spherePoint", spherePoint_);
  reader.Field("hitEffect", hitEffectName_);
  reader.Field("chargeSound", chargeSound_);
}

void MechanogolemCharge::OnAwake() {
  voice_ = gameObject().GetComponent<mobskills::MechagolemVoice>();
  if (!hitEffectName_.empty()) {
    hitEffect_ = effects::GameEffects::Get().Find(hitEffectName_);
    if (!hitEffect_) engine::Log::Error(gameObject().name() + ": no game effect \"" + hitEffectName_ + "\" for its charge; it strikes with none");
  }
}

mobskills::SpherePointController* MechanogolemCharge::Spheres() const {
  engine::GameObject* point = spherePoint_.Value().get();
  return (point ? point : &gameObject())->GetComponent<mobskills::SpherePointController>();
}

void MechanogolemCharge::OnStart() {
  engine::GameObject& mob = gameObject();
  struck_.fill({});
  // Must come before the lookups below replace events_ and health_, through which the old hooks
  // are removed.
  Unhook();
  if (rushing_) {
    // The last rush still settling: it is over now.
    StopRoutines();
    // The stopped rush can no longer switch the colliders back on, so it is done here, still
    // through the old controller_.
    Restore();
  }
  particles_ = mob.GetComponent<settings::ParticleController>();
  animator_ = player::PlayerAnimator::GetPlayerAnimator(&mob);
  events_ = ModelEvents(model_, mob);
  controller_ = mobs::MobController::GetMobController(&mob);
  health_ = mob.GetComponent<player::MobHealth>();
  if (player::AnimationEventsController* events = events_.get()) {
    windUpHook_ = events->onFinishChargePrepare().Subscribe([this] { OnWindUpEnd(); });
  }
  if (player::MobHealth* health = health_.get()) {
    deathHook_ = health->onDie.Subscribe([this](player::Health*, Vector3) { OnDeath(); });
  }
  isRun_ = true;
  if (player::PlayerAnimator* animator = animator_.get()) {
    animator->MoveAnim(0, 0);
    if (engine::Animator* bones = animator->animator()) {
      bones->SetTrigger("OnCharge");
      bones->SetBool("Charge", true);
    }
  }
  StopRoutines();
  turning_ = run::GameManager::Get().StartCoroutine(Turn());
}

TaskStatus MechanogolemCharge::OnUpdate() { return isRun_ ? TaskStatus::Running : TaskStatus::Success; }

engine::Routine MechanogolemCharge::Turn() {
  while (true) {
    if (engine::GameObject* target = target_.Value().get()) {
      const Vector3 to = target->transform().position() - transform().position();
      if (glm::dot(to, to) > 0) {
        // At 60 frames a second this closes 0.15 of the gap per frame; the cap at 1 keeps a frame
        // longer than 1/9 s from turning past the target.
        const float t = std::min(1.0f, engine::Time::deltaTime() * kTurnRate);
        transform().set_rotation(engine::Quat::Lerp(transform().rotation(), engine::Quat::LookRotation(to), t));
      }
    }
    co_await engine::NextFrame{};
  }
}

void MechanogolemCharge::OnWindUpEnd() {
  if (!isRun_ || !turning_) return;  // an end event of a wind-up this task did not start
  if (player::PlayerAnimator* animator = animator_.get()) {
    if (engine::Animator* bones = animator->animator()) bones->SetBool("Charge", false);
  }
  run::GameManager::Get().StopCoroutine(turning_);
  // Cleared so that a second end event fails the check above and cannot start another rush.
  turning_ = {};
  Vector3 direction(0);
  if (engine::GameObject* target = target_.Value().get()) {
    const Vector3 to = target->transform().position() - transform().position();
    // Normalizing a zero vector would give NaN; with no target, or one at the same point, the boss
    // strikes on the spot.
    if (glm::dot(to, to) > 0) direction = glm::normalize(to);
  }
  rushing_ = run::GameManager::Get().StartCoroutine(Rush(direction));
}

engine::Routine MechanogolemCharge::Rush(Vector3 direction) {
  if (mobskills::MechagolemVoice* voice = voice_.get()) voice->StartChargeVoice();
  if (mobs::MobController* controller = controller_.get()) controller->EnableCollider(false);
  if (mobskills::SpherePointController* spheres = Spheres()) spheres->EnableColliders(false);
  const float start = TaskClock::Now();
  const float chargeTime = chargeTime_.Value();
  // No time: the rush is over at once, and goes nowhere.
  const float speed = chargeTime > 0 ? chargeMaxDistance_.Value() / chargeTime : 0.0f;
  if (settings::ParticleController* particles = particles_.get()) particles->EnableParticlesNet();
  if (mobs::MobController* controller = controller_.get()) controller->PlaySound(chargeSound_);
  // Each pass strikes before it moves and tests the time last, so even a chargeTime of 0 strikes
  // once. A distance of 12 in 0.8 s means 15 a second, or 0.25 per frame at 60 frames.
  while (isRun_) {
    StrikeAhead();
    transform().set_position(transform().position() + direction * engine::Time::deltaTime() * speed);
    if (TaskClock::Now() - start >= chargeTime) {
      // OnUpdate reports success from here on, while the colliders stay off for kSettle more.
      isRun_ = false;
      break;
    }
    co_await engine::NextFrame{};
  }
  if (settings::ParticleController* particles = particles_.get()) particles->DisableParticlesNet();
  co_await engine::WaitForSeconds{kSettle};
  Unhook();
  // Cleared at the end so a later OnStart does not take this rush for one still settling.
  rushing_ = {};
  Restore();
}

void MechanogolemCharge::Restore() {
  if (mobs::MobController* controller = controller_.get()) controller->EnableCollider(true);
  if (mobskills::SpherePointController* spheres = Spheres()) spheres->EnableColliders(true);
}

void MechanogolemCharge::StrikeAhead() {
  mobs::MobController* controller = controller_.get();
  // One unit ahead with radius 2, so the sphere reaches 3 units in front and 1 behind.
  const Vector3 center = transform().position() + transform().rotation() * Vector3(0, 0, kHitAhead);
  engine::Physics::OverlapSphere(center, kHitRadius, inReach_, 1u << engine::PhysicsLayers::Player);
  const float now = TaskClock::Now();
  for (engine::Collider* collider : inReach_) {
    engine::GameObject& hero = collider->gameObject();
    if (StruckLately(hero, now)) continue;
    // Noted at once, so a hero with several colliders in the sphere is struck once.
    NoteStrike(hero, now);
    if (controller && hitEffect_) controller->ApplyEffect(*hitEffect_, hero, &gameObject(), engine::Value(), "mobHit");
  }
}

bool MechanogolemCharge::StruckLately(const engine::GameObject& hero, float now) {
  // Struck at 10.0, a hero is skipped at 10.9 and can be struck again at 11.0.
  return std::any_of(struck_.begin(), struck_.end(),
                     [&](const Strike& s) { return s.hero.get() == &hero && now - s.at < kStrikeAgain; });
}

void MechanogolemCharge::NoteStrike(engine::GameObject& hero, float now) {
  // Its own slot, else a free or expired one, else the oldest.
  Strike* slot = &struck_[0];
  // The search goes on past a free slot because the hero's own may come later. With eight heroes
  // struck within the second, a ninth takes the slot of the earliest strike.
  for (Strike& s : struck_) {
    if (s.hero.get() == &hero) {
      slot = &s;
      break;
    }
    if (!s.hero || now - s.at >= kStrikeAgain || s.at < slot->at) slot = &s;
  }
  slot->hero = &hero;
  slot->at = now;
}

// The stopped rush never gets to its last lines, so the boss's collider is restored here.
void MechanogolemCharge::OnDeath() {
  StopRoutines();
  if (mobs::MobController* controller = controller_.get()) {
    controller->DeactivateTrails();
    controller->EnableCollider(true);
  }
  Unhook();
  // Left pass-through: the dead boss's spheres no longer block.
  if (mobskills::SpherePointController* spheres = Spheres()) spheres->EnableColliders(false);
  isRun_ = false;
}

void MechanogolemCharge::StopRoutines() {
  // With nothing running, the GameManager is not asked for at all, which also covers the
  // destructor.
  if (!turning_ && !rushing_) return;
  run::GameManager& director = run::GameManager::Get();
  if (turning_) director.StopCoroutine(turning_);
  if (rushing_) director.StopCoroutine(rushing_);
  turning_ = {};
  rushing_ = {};
}

void MechanogolemCharge::Unhook() {
  if (player::AnimationEventsController* events = events_.get(); events && windUpHook_) events->onFinishChargePrepare().Unsubscribe(windUpHook_);
  if (player::MobHealth* health = health_.get(); health && deathHook_) health->onDie.Unsubscribe(deathHook_);
  windUpHook_ = deathHook_ = 0;
}

}  // namespace mobai
