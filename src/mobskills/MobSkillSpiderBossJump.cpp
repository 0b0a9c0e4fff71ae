/*
 * Runs a boss's leap as one network call followed by a local flight on each client. StartJump
 * keeps the callback and sends either a packed point or the target's view id; both receivers set
 * endPosition_ and go on to Jump, which replaces any running flight with a new TurnAndMove. While
 * that coroutine runs, position sync is off and the animator speed is changed, so landing and Stop
 * both have to restore them. onEnd_ is emptied before it is called, so one jump reports once.
 */
#include "src/mobskills/MobSkillSpiderBossJump.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/MobTurn.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobskills {

namespace {
// Serves as the shortest length still worth normalising and as the jump time when none is set.
constexpr float kTiny = 0.00001f;

engine::Vector3 FlatDirection(engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector3 d(to.x - from.x, 0, to.z - from.z);
  const float squared = glm::dot(d, d);
  // Compares squares, so the root is taken only when needed. Points that coincide on the ground
  // give a zero direction instead of a division by zero.
  return squared > kTiny * kTiny ? d / std::sqrt(squared) : engine::Vector3(0);
}
}  // namespace

void MobSkillSpiderBossJump::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpiderBossJumpRPC", &MobSkillSpiderBossJump::SpiderBossJumpRPC, engine::Sender::Master());
  t.Rpc("SpiderBossJumpLocalRPC", &MobSkillSpiderBossJump::SpiderBossJumpLocalRPC, engine::Sender::Master());
  t.Method("OnDespawned", &MobSkillSpiderBossJump::OnDespawned);
}

void MobSkillSpiderBossJump::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = mobHealth_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      // Stopped first, so the callback finds the jump over and the sync and animator speed
      // restored.
      Stop();
      // Cleared before the call, so a death heard twice tells the task once.
      if (std::function<void()> onEnd = std::exchange(onEnd_, nullptr)) onEnd();
    });
  }
}

void MobSkillSpiderBossJump::OnDestroy() {
  if (player::MobHealth* health = mobHealth_.get()) health->onDie.Unsubscribe(dieListener_);
}

void MobSkillSpiderBossJump::OnDespawned() {
  Stop();
  // Dropped without a call: a despawn is not reported as a landing.
  onEnd_ = nullptr;
}

engine::Vector3 MobSkillSpiderBossJump::LandingPoint(engine::Vector3 from, engine::Vector3 target) {
  // Example at equal heights: from (0, 0, 0) to a target at (3, 0, 4) the length is 5 and u is
  // (0.6, 0, 0.8), so the boss lands at (3.6, 0, 4.8). A boss standing on its target gets u = 0
  // and lands on the target's own point.
  const engine::Vector3 to = target - from;
  const float squared = glm::dot(to, to);
  const engine::Vector3 u = squared > kTiny * kTiny ? to / std::sqrt(squared) : engine::Vector3(0);
  return engine::Vector3(target.x + u.x, target.y, target.z + u.z);
}

void MobSkillSpiderBossJump::StartJump(const engine::GameObject* target, std::function<void()> onEnd) {
  // A jump nobody can make ends at once, so the task never waits for a landing that will not come.
  const auto* health = target ? target->GetComponent<player::Health>() : nullptr;
  auto* view = GetComponent<realtime::NetworkView>();
  // A target with no Health component counts as alive.
  if (!target || (health && health->isDead()) || !view) {
    if (onEnd) onEnd();
    return;
  }
  // Stored before the call is sent, because the master is among its receivers and may run the jump
  // from inside it.
  onEnd_ = std::move(onEnd);
  if (values_.useTargetLocalPosition) {
    const auto* targetView = target->GetComponent<realtime::NetworkView>();
    // The id travels as 16 bits: a larger one would land the boss on another object.
    if (!targetView || targetView->viewID() < 0 || targetView->viewID() > std::numeric_limits<std::int16_t>::max()) {
      engine::Log::Error("SpiderBossJumpLocalRPC: the target has no view id that fits 16 bits; no jump");
      if (std::function<void()> end = std::exchange(onEnd_, nullptr)) end();
      return;
    }
    view->RPC<&MobSkillSpiderBossJump::SpiderBossJumpLocalRPC>(realtime::RpcTarget::All, targetView->viewID());
    return;
  }
  // The point is worked out once here, so receivers need not agree on where the target stands.
  // Only x and z are sent.
  const engine::Vector3 point = LandingPoint(transform().position(), target->transform().position());
  view->RPC<&MobSkillSpiderBossJump::SpiderBossJumpRPC>(realtime::RpcTarget::All,
                                                         std::int32_t{MobSkillCast::Pack(point.x)},
                                                         std::int32_t{MobSkillCast::Pack(point.z)});
}

void MobSkillSpiderBossJump::SpiderBossJumpRPC(std::int32_t xPos, std::int32_t zPos) {
  // The height is that of this client's own copy, so the flight stays level.
  endPosition_ = engine::Vector3(MobSkillCast::UnpackReceived(xPos, "SpiderBossJumpRPC"), transform().position().y,
                                 MobSkillCast::UnpackReceived(zPos, "SpiderBossJumpRPC"));
  Jump();
}

void MobSkillSpiderBossJump::SpiderBossJumpLocalRPC(std::int32_t targtID) {
  const realtime::NetworkView* target = realtime::RealtimeClient::Get().FindView(targtID);
  if (!target) {
    // The target left before the call arrived: this client keeps its boss where it is.
    engine::Log::Error("SpiderBossJumpLocalRPC: no object with view id " + std::to_string(targtID) + "; jump skipped");
    if (std::function<void()> onEnd = std::exchange(onEnd_, nullptr)) onEnd();
    return;
  }
  // Read from this client's copy of the target as the call arrives. The boss lands on that spot,
  // without the extra unit LandingPoint adds.
  const engine::Vector3 at = target->gameObject().transform().position();
  endPosition_ = engine::Vector3(at.x, transform().position().y, at.z);
  Jump();
}

void MobSkillSpiderBossJump::Jump() {
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) {
    animator->MoveAnim(0, 0);
  }
  const engine::Vector3 d = FlatDirection(transform().position(), endPosition_);
  // A flight still under way is stopped first, or two coroutines would move the boss at once.
  if (jumpCoroutine_) StopCoroutine(jumpCoroutine_);
  jumpCoroutine_ = {};
  if (Dead()) return;
  jumpCoroutine_ = StartCoroutine(TurnAndMove(d));
}

engine::Routine MobSkillSpiderBossJump::TurnAndMove(engine::Vector3 direction) {
  // From here the position stream must not write over the local flight. Each way out of the jump
  // has to turn it on again.
  SetSynchronized(false);
  co_await MobTurn::TurnTo(transform(), endPosition_);
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) {
    animator->JumpAttackAnimRPC();
  }
  // Measured after the turn and before the delay; distance and speed then stay fixed for the whole
  // flight.
  const engine::Vector3 to = endPosition_ - transform().position();
  float left = glm::length(to);
  // A zero or negative time would break both divisions below. The tiny one gives a huge speed
  // instead, so the flight is over almost at once.
  const float jumpTime = values_.jumpTime > 0 ? values_.jumpTime : kTiny;
  // Example: 6 units with a jumpTime of 0.5 give a speed of 12 units a second and an animator
  // speed of 2.
  const float speed = left / jumpTime;
  SetAnimatorSpeed(1 / jumpTime);
  co_await engine::WaitForSeconds{values_.jumpDelay};
  // With no distance to cover the loop is skipped and the landing follows directly.
  while (left > 0) {
    const float step = speed * engine::Time::deltaTime();
    transform().set_position(transform().position() + direction * step);
    left -= step;
    // The last step usually goes too far: with 0.1 left and a step of 0.2, left becomes -0.1 and
    // the boss is set back on the exact end point.
    if (left < 0) transform().set_position(endPosition_);
    co_await engine::NextFrame{};
  }
  SetAnimatorSpeed(1);
  SetSynchronized(true);
  // Cleared before the callback, which may start the next jump: Jump would otherwise stop the very
  // coroutine that is calling it.
  jumpCoroutine_ = {};
  if (std::function<void()> onEnd = std::exchange(onEnd_, nullptr)) onEnd();
}

// Restores sync and animator speed even when no jump is running, and leaves onEnd_ alone: the
// death handler calls it, OnDespawned drops it.
void MobSkillSpiderBossJump::Stop() {
  if (jumpCoroutine_) StopCoroutine(jumpCoroutine_);
  jumpCoroutine_ = {};
  SetAnimatorSpeed(1);
  SetSynchronized(true);
}

// A boss without a health component counts as alive.
bool MobSkillSpiderBossJump::Dead() const {
  const player::MobHealth* health = mobHealth_.get();
  return health && health->isDead();
}

void MobSkillSpiderBossJump::SetSynchronized(bool on) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->set_synchronizePosition(on);
}

void MobSkillSpiderBossJump::SetAnimatorSpeed(float speed) {
  const player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  if (engine::Animator* body = animator ? animator->animator() : nullptr) body->set_speed(speed);
}

}  // namespace mobskills
