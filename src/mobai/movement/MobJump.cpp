/*
 * Flies a mob along an arc computed locally on each client from one networked landing point. Run
 * packs the point and sends it, StartJumpRPC turns it into speed, direction and times, and the Fly
 * coroutine moves the transform from those fields until endTime_. For the flight it switches off
 * position sync and the navigation agent, which would otherwise compete for the transform, and it
 * restores them after the loop.
 */
#include "src/mobai/movement/MobJump.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/movement/WireCoordinate.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

void MobJump::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartJumpRPC", &MobJump::StartJumpRPC, engine::Sender::Owner());
}

void MobJump::SetJump(float flightTime, float distance, engine::AnimationCurve yCurve, float yCurveIntencity) {
  flightTime_ = flightTime;
  distance_ = distance;
  yCurve_ = std::move(yCurve);
  yCurveIntencity_ = yCurveIntencity;
}

void MobJump::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  controller_ = GetComponent<mobs::MobController>();
  animator_ = GetComponent<player::PlayerAnimator>();
  view_ = GetComponent<realtime::NetworkView>();
  if (player::MobHealth* health = mobHealth_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnDie(); });
  }
}

void MobJump::OnDestroy() {
  if (player::MobHealth* health = mobHealth_.get()) health->onDie.Unsubscribe(dieListener_);
}

void MobJump::OnDie() {
  // The flight pauses position sync, so a death in mid-air turns it back on here.
  if (realtime::NetworkView* view = view_.get()) view->set_synchronizePosition(true);
  isJumping_ = false;
}

void MobJump::Run(engine::Vector3 landingPoint) {
  // Looks the view up again if the cached reference is empty; without one no jump is sent. Only x
  // and z travel, so the height of landingPoint is ignored.
  realtime::NetworkView* view = view_ ? view_.get() : (view_ = GetComponent<realtime::NetworkView>()).get();
  if (!view) return;
  view->RPC<&MobJump::StartJumpRPC>(realtime::RpcTarget::All, WireCoordinate::Pack(landingPoint.x),
                                    WireCoordinate::Pack(landingPoint.z));
}

void MobJump::StartJumpRPC(std::int32_t x, std::int32_t z) {
  engine::Vector3 position = transform().position();
  // A mob above the ground is first set down at height 0, and the flight is measured from there.
  if (position.y > 0) {
    position.y = 0;
    transform().set_position(position);
  }
  const engine::Vector3 offset = engine::Vector3(WireCoordinate::Unpack(x), 0.0f, WireCoordinate::Unpack(z)) - position;
  const float d = glm::length(offset);
  // From the origin to (6, 0, 8) in 2 s, d is 10, speed_ is 5 and direction_ is (0.6, 0, 0.8).
  speed_ = d / flightTime_;
  ySpeed_ = -position.y / flightTime_;
  // A landing point at the mob's own spot leaves no direction; zero avoids the division and gives
  // a jump in place.
  direction_ = d > 0.00001f ? offset / d : engine::Vector3(0.0f);
  startTime_ = engine::Time::time();
  endTime_ = startTime_ + flightTime_;
  startPosition_ = position;
  // A jump that arrives during another replaces it; two flights would both write the position each
  // frame.
  if (flight_) StopCoroutine(flight_);
  flight_ = StartCoroutine(Fly());
}

engine::Routine MobJump::Fly() {
  isJumping_ = true;
  if (realtime::NetworkView* view = view_.get()) view->set_synchronizePosition(false);
  auto* agent = GetComponent<engine::NavMeshAgent>();
  if (agent) agent->set_enabled(false);
  if (isJumpAnimationPlay_) {
    if (player::PlayerAnimator* animator = animator_.get()) animator->JumpAttackAnimRPC();
  }
  while (engine::Time::time() < endTime_) {
    const float t = engine::Time::time() - startTime_;
    const engine::Vector3 was = transform().position();
    // The arc scales with flight time: a curve value of 0.5, intensity 2 and a 1.5 s flight lift
    // the mob by 1.5.
    const float lift = ySpeed_ * t + yCurve_.Evaluate(t / flightTime_) * yCurveIntencity_ * flightTime_;
    // Computed from the start position and elapsed time rather than added up step by step, so
    // uneven frames do not build up error.
    transform().set_position(startPosition_ + direction_ * speed_ * t + engine::Vector3(0.0f, lift, 0.0f));
    const engine::Vector3 step = transform().position() - was;
    // Faces along the actual step, climb and fall included; a step of almost no length has no
    // direction.
    if (!freezeRotation_ && glm::length(step) > 0.00001f) transform().set_rotation(engine::Quat::LookRotation(step));
    co_await engine::NextFrame{};
  }
  const mobs::MobController* controller = controller_.get();
  // The agent comes back only on the master and only for a mob that uses the mesh; elsewhere it
  // stays off after the jump.
  if (agent && controller && controller->UsesNavMesh() && realtime::RealtimeClient::Get().isMasterClient()) {
    agent->set_enabled(true);
  }
  if (realtime::NetworkView* view = view_.get()) view->set_synchronizePosition(true);
  isJumping_ = false;
  flight_ = {};
}

}  // namespace mobai
