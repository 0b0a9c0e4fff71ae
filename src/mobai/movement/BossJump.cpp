/*
 * Leaps the boss in a straight line to where its target stood at the start, and hurts players
 * around that point on landing. OnStart fixes the landing point and starts the Leap coroutine,
 * which shows the warning ring, switches the body off, moves the transform frame by frame and then
 * lands. OnUpdate only watches running_, which Leap clears on arrival and the death listener
 * clears when the boss dies mid-leap. The listener also stops the coroutine and removes the ring,
 * since Leap will no longer get that far.
 */
#include "src/mobai/movement/BossJump.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/attackobjects/AlertZoneController.h"

namespace mobai {

using engine::bt::TaskStatus;

BossJump::~BossJump() {
  // The listener captures this, so it must not outlive the task. A dieListener_ of 0 means that
  // nothing is subscribed.
  if (player::MobHealth* health = health_.get(); health && dieListener_) health->onDie.Unsubscribe(dieListener_);
}

void BossJump::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("jumpSpeed", jumpSpeed_);
  reader.Field("hitRadius", hitRadius_);
  reader.Field("hitDamage", hitDamage_);
  reader.Field("alertZone", alertZone_);
  reader.Field("fallFx", fallFx_);
}

void BossJump::OnAwake() {
  health_ = gameObject().GetComponent<player::MobHealth>();
  controller_ = gameObject().GetComponent<mobs::MobController>();
  if (player::MobHealth* health = health_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      health_->onDie.Unsubscribe(dieListener_);
      dieListener_ = 0;
      if (!running_) return;
      if (leap_) tree().StopCoroutine(leap_);
      running_ = false;
      DestroyAlertZone();
    });
  }
}

void BossJump::OnStart() {
  const engine::GameObject* target = target_.Value().get();
  // Without a target running_ stays false, and the next update reports success with no leap made.
  if (!target) return;
  landingPoint_ = target->transform().position();
  running_ = true;
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) {
    animator->MoveAnim(0, 0);
    animator->OnJumpAttackAnimNet();
  }
  const engine::Vector3 offset = landingPoint_ - transform().position();
  const float length = glm::length(offset);
  // A boss already standing on the landing point gets a zero direction: it goes through the whole
  // leap in place rather than dividing by zero.
  leap_ = StartCoroutine(Leap(length > 0.00001f ? offset / length : engine::Vector3(0.0f)));
}

TaskStatus BossJump::OnUpdate() {
  return running_ ? TaskStatus::Running : TaskStatus::Success;
}

void BossJump::SwitchBody(bool on) {
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->set_enabled(on);
  auto* agent = gameObject().GetComponent<engine::NavMeshAgent>();
  const mobs::MobController* controller = controller_.get();
  // Switching off applies to any agent, as an enabled one would contend with the leap for the
  // transform. Switching on is narrower: only on the master, and only for a mob that uses the
  // navigation mesh.
  if (agent && (!on || (controller && controller->UsesNavMesh() && realtime::RealtimeClient::Get().isMasterClient()))) {
    agent->set_enabled(on);
  }
}

void BossJump::DestroyAlertZone() {
  if (realtime::NetworkView* zone = alertZoneView_.get()) realtime::RealtimeClient::Get().Destroy(*zone);
  // Cleared so that a second call, from the landing or the death listener, finds nothing to
  // destroy.
  alertZoneView_.reset();
}

engine::Routine BossJump::Leap(engine::Vector3 direction) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!alertZone_.empty()) {
    // The hit radius travels with the ring, so every client marks what the landing will hurt.
    const float hitRadius = hitRadius_.Value();
    engine::GameObject* zone = client.InstantiateSceneObject(alertZone_, landingPoint_ + engine::Vector3(0, 0.2f, 0),
                                                             engine::Quaternion(1, 0, 0, 0), engine::ValueArray{hitRadius});
    alertZoneView_ = zone ? zone->GetComponent<realtime::NetworkView>() : nullptr;
    if (auto* ring = zone ? zone->GetComponent<skills::AlertZoneController>() : nullptr) ring->SetRadius(hitRadius);
  }
  co_await engine::WaitForSeconds{0.4f};
  SwitchBody(false);
  const float distance = glm::length(landingPoint_ - transform().position());
  // A speed of zero or less is replaced by 1, which keeps the division below valid.
  const float jumpSpeed = jumpSpeed_.Value() > 0 ? jumpSpeed_.Value() : 1.0f;
  const float leapTime = std::clamp(distance / jumpSpeed, kMinLeapTime, kMaxLeapTime);
  // Speed is derived from the clamped time, so the leap still covers the full distance. A distance
  // of 12 at jump speed 10 asks for 1.2 seconds; if the clamp cut that to 1, the boss would move
  // at 12.
  const float speed = distance / leapTime;
  const player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  engine::Animator* bones = animator ? animator->animator() : nullptr;
  // Fits 1.1 seconds of animation into the leap: one of 0.55 seconds plays at double speed. The
  // setting belongs to the whole animator, so it is put back to 1 after the landing.
  if (bones) bones->set_speed(1.1f / leapTime);
  const float start = engine::Time::time();
  while (engine::Time::time() < start + leapTime) {
    co_await engine::NextFrame{};
    transform().set_position(transform().position() + direction * engine::Time::deltaTime() * speed);
  }
  // Cleared ahead of the landing steps: from here the death listener returns early, so a death
  // during them does not cut off restoring the body and removing the ring.
  running_ = false;
  Land();
  SwitchBody(true);
  DestroyAlertZone();
  if (!fallFx_.empty()) {
    client.InstantiateSceneObject(fallFx_, landingPoint_ + engine::Vector3(0, 0.2f, 0), engine::Quaternion(1, 0, 0, 0), {});
  }
  if (bones) bones->set_speed(1.0f);
  co_await engine::WaitForSeconds{0.5f};
}

void BossJump::Land() {
  mobs::MobController* controller = controller_.get();
  if (!controller) return;
  controller->BossLanded();
  const player::PlayerParams* params = gameObject().GetComponent<player::PlayerParams>();
  // Skill power loses its fraction before it is added: 30 with 12.6 gives 42.
  const int damage = hitDamage_.Value() + static_cast<int>(params ? params->skillPower.GetValue() : 0.0f);
  for (engine::Collider* collider :
       engine::Physics::OverlapSphere(landingPoint_, hitRadius_.Value(), 1u << engine::PhysicsLayers::Player)) {
    if (player::Health* health = player::Health::GetHealth(&collider->gameObject())) controller->Attack(*health, damage);
  }
}

}  // namespace mobai
