/*
 * Makes a pet aim at a target and then dash in a straight line, damaging the mobs it meets. The
 * owning client runs Aim and Charge, which set the heading, measure the free distance and move the
 * transform. The other clients are told by RPC: PrepareToCharge starts the trail and switches off
 * the moving parts, HitTargetRPC deals the damage and EndCharge undoes the preparation. Normal
 * completion, StopCast, death and control effects all finish through OnEndCast.
 */
#include "src/effects/pets/PetChargeSkill.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerColisions.h"

namespace effects {

void PetChargeSkill::BindMethods(engine::MethodTable& t) {
  PetSkill::BindMethods(t);
  t.Rpc("PrepareToCharge", &PetChargeSkill::PrepareToCharge, engine::Sender::Owner());
  t.Rpc("HitTargetRPC", &PetChargeSkill::HitTargetRPC, engine::Sender::Owner());
  t.Rpc("EndCharge", &PetChargeSkill::EndCharge, engine::Sender::Owner());
}

void PetChargeSkill::Initialise() {
  agent_ = GetComponent<engine::NavMeshAgent>();
  playerColisions_ = GetComponent<player::PlayerColisions>();
  // One bit per layer: walls and default geometry limit the length of the dash, while only mobs
  // can be hit.
  obstaclesMask_ = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  hitMask_ = 1u << engine::PhysicsLayers::Mob;
}

engine::Vector3 PetChargeSkill::CastFrom() const {
  const engine::GameObject* point = castPoint_.get();
  return point ? point->transform().position() : transform().position();
}

void PetChargeSkill::SetChargeFlag(bool on) {
  player::PlayerAnimator* animator = petAnimator_.get();
  if (engine::Animator* a = animator ? animator->animator() : nullptr) a->SetBool("IsCharge2", on);
}

void PetChargeSkill::CastToTarget(engine::GameObject* target) {
  if (!IsOwned() || !target || isCharging()) return;
  Cast();
  aim_ = StartCoroutine(Aim(engine::Ref<engine::GameObject>(target)));
}

engine::Routine PetChargeSkill::Aim(engine::Ref<engine::GameObject> target) {
  // The list covers one charge, so a mob struck by the last charge can be struck again by this
  // one.
  hittedTargets_.clear();
  SetChargeFlag(true);
  const float start = engine::Time::time();
  while (engine::Time::time() < start + kAimSeconds) {
    if (const engine::GameObject* t = target.get()) {
      const engine::Vector3 d = t->transform().position() - transform().position();
      // The look direction needs some length, so a target at the pet's own position leaves the
      // heading alone.
      if (glm::length(d) > 1e-5f) transform().set_rotation(engine::Quat::LookRotation(d));
    }
    co_await engine::NextFrame{};
  }
  aim_ = {};
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PetChargeSkill::PrepareToCharge>(realtime::RpcTarget::All);
  charge_ = StartCoroutine(Charge());
}

// The sphere is cast from the cast point, but the distance is measured on the ground from the pet
// itself. With a wall closer than kWallGap the result is negative and Charge takes no step.
float PetChargeSkill::ChargeDistance() const {
  engine::RaycastHit hit;
  if (!engine::Physics::SphereCast(CastFrom(), kWallCastRadius, transform().forward(), hit, skillDescription_.maxDistance,
                                   obstaclesMask_)) {
    return skillDescription_.maxDistance;
  }
  engine::Vector3 d = hit.point - transform().position();
  d.y = 0;
  return glm::length(d) - kWallGap;
}

void PetChargeSkill::HitColliders() {
  engine::Physics::OverlapSphere(CastFrom(), damageRadius_, overlap_, hitMask_);
  for (engine::Collider* collider : overlap_) HitTarget(collider->gameObject());
}

engine::Routine PetChargeSkill::Charge() {
  float distance = ChargeDistance();
  // Strikes the mobs already within damageRadius_, even when there is no room to move; the loop
  // sweeps only ahead of the pet.
  HitColliders();
  while (distance > 0) {
    // With a speed of 12 and frames of 0.05 s a step is 0.6, so a distance of 1.5 falls to 0.9,
    // 0.3 and -0.3 and the dash ends after three steps. The last step is not shortened.
    const float step = skillDescription_.speed * engine::Time::deltaTime();
    const engine::Vector3 forward = transform().forward();
    transform().set_position(transform().position() + forward * step);
    distance -= step;
    engine::RaycastHit hit;
    // The pet has already moved, so the sweep covers one step ahead of its new position. A frame
    // without elapsed time has nothing to sweep.
    if (step > 0 && engine::Physics::SphereCast(CastFrom(), damageRadius_, forward, hit, step, hitMask_) && hit.collider) {
      HitTarget(hit.collider->gameObject());
    }
    if (distance > 0) co_await engine::NextFrame{};
  }
  // Emptied first, so that OnEndCast does not stop the coroutine it is being called from.
  charge_ = {};
  OnEndCast();
}

// A mob can be met by the opening overlap and by several sweeps, but it is recorded at first
// contact and hit once per charge.
void PetChargeSkill::HitTarget(engine::GameObject& target) {
  for (const engine::Ref<engine::GameObject>& hit : hittedTargets_) {
    if (hit.get() == &target) return;
  }
  hittedTargets_.emplace_back(&target);
  const auto* targetView = target.GetComponent<realtime::NetworkView>();
  auto* view = GetComponent<realtime::NetworkView>();
  if (targetView && view) view->RPC<&PetChargeSkill::HitTargetRPC>(realtime::RpcTarget::All, targetView->viewID());
}

// Runs on every client. A view id that no longer resolves, or a target without health, is ignored;
// without a view of its own the pet passes -1 as the actor number.
void PetChargeSkill::HitTargetRPC(std::int32_t targetViewId) {
  realtime::NetworkView* targetView = realtime::RealtimeClient::Get().FindView(targetViewId);
  player::Health* health = targetView ? player::Health::GetHealth(&targetView->gameObject()) : nullptr;
  if (!health) return;
  const auto* view = GetComponent<realtime::NetworkView>();
  health->Damage(skillDescription_.damage, view ? view->ownerActorNr() : -1, &gameObject(), engine::Vector3(0), false,
                 false, nullptr);
}

void PetChargeSkill::SetMovingParts(bool on) {
  if (engine::CapsuleCollider* capsule = capsuleCollider_.get()) capsule->set_enabled(on);
  // The agent comes back only on the owning client; elsewhere it stays off even when the other
  // parts return.
  if (engine::NavMeshAgent* agent = agent_.get()) agent->set_enabled(on && IsOwned());
  if (player::PlayerColisions* colisions = playerColisions_.get()) colisions->set_enabled(on);
}

void PetChargeSkill::PrepareToCharge() {
  // A second PrepareToCharge without an EndCharge between them must not leave two trails running.
  if (trail_) StopCoroutine(trail_);
  trail_ = StartCoroutine(Trail());
  SetMovingParts(false);
}

// Has no end of its own: it drops an effect every kTrailPeriod until EndCharge or a new
// PrepareToCharge stops it.
engine::Routine PetChargeSkill::Trail() {
  while (true) {
    if (!skillDescription_.chargeFx.empty()) {
      if (engine::GameObject* fx = core::PoolsManager::Spawn(skillDescription_.chargeFx, transform().position(), transform().rotation())) {
        core::PoolsManager::Despawn(fx, kTrailFxSeconds);
      }
    }
    co_await engine::WaitForSeconds{kTrailPeriod};
  }
}

void PetChargeSkill::EndCharge() {
  SetMovingParts(true);
  if (trail_) StopCoroutine(trail_);
  trail_ = {};
}

// May arrive during the aim, during the dash or with neither running, so each handle is checked
// before it is stopped. Only the owner sends EndCharge; the animator flag and the base class are
// handled wherever this is called.
void PetChargeSkill::OnEndCast() {
  if (aim_) StopCoroutine(aim_);
  if (charge_) StopCoroutine(charge_);
  aim_ = {};
  charge_ = {};
  if (auto* view = GetComponent<realtime::NetworkView>(); view && IsOwned()) {
    view->RPC<&PetChargeSkill::EndCharge>(realtime::RpcTarget::All);
  }
  SetChargeFlag(false);
  PetSkill::OnEndCast();
}

void PetChargeSkill::StopCast() { OnEndCast(); }

void PetChargeSkill::OnDie(player::Health*, engine::Vector3) { OnEndCast(); }

void PetChargeSkill::OnControlled() { OnEndCast(); }

}  // namespace effects
