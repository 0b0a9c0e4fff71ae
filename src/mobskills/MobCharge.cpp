/*
 * Moves a mob in a straight rush that each client plays locally. StartCharge picks an end point
 * and passes it to ChargeAtPoint, which keeps the callback and sends the packed point;
 * MobChargeRPC then starts the Charge coroutine, which turns, warns, rushes, recovers and calls
 * Complete. While it runs, position synchronization and the navigation agent are off. Death and
 * despawning cut the coroutine short, so their handlers must undo the synchronization and the
 * alert themselves.
 */
#include "src/mobskills/MobCharge.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobTurn.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerPerks.h"

namespace mobskills {

namespace {
// Drops the height, so that slopes and height differences don't lift the mob.
engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3(v.x, 0, v.z); }
}  // namespace

void MobCharge::BindMethods(engine::MethodTable& t) {
  t.Rpc("MobChargeRPC", &MobCharge::MobChargeRPC, engine::Sender::Owner());
  t.Method("OnDespawned", &MobCharge::OnDespawned);
}

void MobCharge::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = mobHealth_.get()) {
    // The stopped coroutine won't reach its own ending, so synchronization is restored and the
    // waiting task told from here. The handle is cleared first, so isCharging is already false
    // inside the callback.
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      if (charge_) StopCoroutine(charge_);
      charge_ = {};
      HideAlert();
      SetSynchronized(true);
      Complete();
    });
  }
}

void MobCharge::OnDestroy() {
  // The listener captures this object, so it must not outlive it.
  if (player::MobHealth* health = mobHealth_.get()) health->onDie.Unsubscribe(dieListener_);
  HideAlert();
}

void MobCharge::OnDespawned() {
  if (charge_) StopCoroutine(charge_);
  charge_ = {};
  SetSynchronized(true);
  // Dropped without being called: a despawned mob reports nothing, and its next use must not reach
  // an old task.
  onComplete_ = nullptr;
  HideAlert();
}

// The ray starts at the cast point in the mob's local space, not at its feet. With a maxDistance
// of 10, a wall 6 away and a distanceToWall of 1, the rush ends 5 from that origin; without a wall
// it ends at 10. Triggers don't count as walls.
engine::Vector3 MobCharge::EndPoint(engine::Vector3 direction) const {
  const engine::Vector3 origin = transform().TransformPoint(values_.castPoint);
  const std::uint32_t walls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin, direction, hit, values_.maxDistance, walls, engine::QueryTriggerInteraction::Ignore)) {
    return hit.point - direction * values_.distanceToWall;
  }
  return origin + direction * values_.maxDistance;
}

void MobCharge::StartCharge(std::function<void()> onComplete, const engine::GameObject* target) {
  engine::Vector3 direction = transform().forward();
  if (target) {
    const engine::Vector3 to = target->transform().position() - transform().position();
    // A target on the very same spot has no direction to normalize, so the mob keeps its forward.
    if (glm::dot(to, to) > 0) direction = glm::normalize(to);
  }
  ChargeAtPoint(std::move(onComplete), EndPoint(Flat(direction)));
}

void MobCharge::ChargeAtPoint(std::function<void()> onComplete, engine::Vector3 point) {
  // Stored before the view is checked, since Complete reports through it even when nothing can be
  // sent. A callback still held from an earlier rush is replaced.
  onComplete_ = std::move(onComplete);
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) {
    Complete();
    return;
  }
  view->RPC<&MobCharge::MobChargeRPC>(realtime::RpcTarget::All, std::int32_t{MobSkillCast::Pack(point.x)},
                                      std::int32_t{MobSkillCast::Pack(point.z)});
}

// The height isn't sent: each client uses its own copy's current one.
void MobCharge::MobChargeRPC(std::int32_t x, std::int32_t z) {
  const engine::Vector3 point(MobSkillCast::Unpack(static_cast<std::int16_t>(x)), transform().position().y,
                              MobSkillCast::Unpack(static_cast<std::int16_t>(z)));
  // A new rush replaces the running one; two coroutines would both move the mob.
  if (charge_) StopCoroutine(charge_);
  charge_ = StartCoroutine(Charge(point));
}

engine::Routine MobCharge::Charge(engine::Vector3 point) {
  // Otherwise incoming positions would pull the mob back while this coroutine moves it.
  SetSynchronized(false);
  // The master's agent would steer the mob off the shared path.
  auto* agent = GetComponent<engine::NavMeshAgent>();
  if (agent) agent->set_enabled(false);
  if (values_.isRotateToPoint) co_await MobTurn::TurnTo(transform(), point);
  ShowAlert(point);
  co_await engine::WaitForSeconds{values_.chargeDelay};
  player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  // A jump waits a further 0.8 s with the alert still showing; a strike starts the rush at once.
  if (values_.isJumpAnimation) {
    if (animator) animator->JumpAttackAnimRPC();
    co_await engine::WaitForSeconds{kJumpWindUp};
  } else if (animator) {
    animator->RoundStrikeAnimRPC();
  }
  HideAlert();
  // Checked only now, because the mob may have died or been stunned during the waits.
  if (!Dead() && !StunnedByKnockback()) {
    const engine::Vector3 to = point - transform().position();
    const engine::Vector3 direction = glm::dot(to, to) > 0 ? Flat(glm::normalize(to)) : engine::Vector3(0);
    // Counts down the level distance. At speed 10 and 0.02 s per frame a step is 0.2, so 5 units
    // take about 25 frames.
    float left = glm::length(Flat(to));
    while (left > 0 && !StunnedByKnockback()) {
      const engine::Vector3 step = direction * values_.speed * engine::Time::deltaTime();
      transform().set_position(transform().position() + step);
      left -= glm::length(step);
      if (left <= 0) break;
      co_await engine::NextFrame{};
    }
  }
  // Removes the last step's overshoot, which depends on frame rate, so clients agree on the final
  // spot.
  transform().set_position(point);
  co_await engine::WaitForSeconds{values_.completeDelay};
  const auto* controller = GetComponent<mobs::MobController>();
  // Other clients leave the agent off, as the master alone steers the mob.
  if (agent && controller && controller->UsesNavMesh() && realtime::RealtimeClient::Get().isMasterClient()) {
    agent->set_enabled(true);
  }
  SetSynchronized(true);
  // Cleared before Complete: the callback may start a new rush, whose handle would otherwise be
  // wiped here.
  charge_ = {};
  Complete();
}

bool MobCharge::StunnedByKnockback() const {
  const auto* perks = GetComponent<player::PlayerPerks>();
  return perks && perks->HavePerk(player::PerkType::knockback_stun);
}

// A mob without a health component counts as alive.
bool MobCharge::Dead() const {
  const player::MobHealth* health = mobHealth_.get();
  return health && health->isDead();
}

void MobCharge::Complete() {
  // Kept: a death after the rush tells the task once more, which it tolerates.
  if (onComplete_) onComplete_();
}

void MobCharge::SetSynchronized(bool on) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->set_synchronizePosition(on);
}

void MobCharge::ShowAlert(engine::Vector3 at) {
  // Clears the previous alert first, so a restarted rush doesn't leave two. With an empty prefab
  // name none is shown.
  HideAlert();
  if (values_.prefab.empty()) return;
  alert_ = core::PoolsManager::Inst(values_.prefab, at, transform().rotation());
}

void MobCharge::HideAlert() {
  if (engine::GameObject* alert = alert_.get()) core::PoolsManager::DespawnOrDestroy(*alert);
  // Forgetting the object makes repeated calls harmless, as several endings may each hide the
  // alert.
  alert_ = nullptr;
}

}  // namespace mobskills
