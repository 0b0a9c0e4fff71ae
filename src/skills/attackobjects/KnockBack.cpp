/*
 * Turns a hit into a timed arc and moves the mob along it frame by frame. StartKnockBack checks
 * the gates, fixes the start point, direction and end time, then hands over to the Flight
 * coroutine, which reads those fields until network time passes endTime_. Position synchronization
 * and the stun perk are switched at the flight's start and undone at its landing. A flight stopped
 * midway never reaches that landing code, so OnDie and OnDespawned turn synchronization back on
 * themselves.
 */
#include "src/skills/attackobjects/KnockBack.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/MobKnockbackData.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerPerks.h"

namespace skills {

namespace {
constexpr float kObstacleRadius = 0.1f;
constexpr float kEpsilon = 0.00001f;
const engine::Vector3 kUp(0, 1, 0);
}  // namespace

void KnockBack::BindMethods(engine::MethodTable& t) {
  t.Rpc("EnableSynchronization", &KnockBack::EnableSynchronization, engine::Sender::Master());
  t.Method("OnDespawned", &KnockBack::OnDespawned);
}

void KnockBack::Awake() {
  obsticalMask_ = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  playerPerks_ = GetComponent<player::PlayerPerks>();
  if (const auto* capsule = GetComponent<engine::CapsuleCollider>()) capsuleRadius_ = capsule->radius();
  mobHealth_ = player::Health::GetHealth(&gameObject());
  if (player::Health* health = mobHealth_.get()) {
    // The handler captures this, so OnDestroy has to unsubscribe it before the component goes.
    dieSubscription_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnDie(); });
  }
}

void KnockBack::OnDestroy() {
  if (player::Health* health = mobHealth_.get()) health->onDie.Unsubscribe(dieSubscription_);
}

// Stopping the coroutine skips its own clean-up, so the perk is removed and synchronization
// restored here, before the mob is used again.
void KnockBack::OnDespawned() {
  StopFlight();
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->RemovePerk(player::PerkType::knockback_stun);
  SetSynchronization(true);
}

void KnockBack::OnDie() {
  StopFlight();
  SetSynchronization(true);
  // A pause set by StopKnockBack and cut off by death is lifted here, since ResumeKnockBack may
  // not come any more.
  useKnockBack_ = true;
}

void KnockBack::StartKnockBack(engine::Vector3 targetPos, engine::Vector3 force, bool isMine, double time) {
  const player::Health* health = mobHealth_.get();
  // Both gates come before any change, so a refused hit neither moves the mob nor renews the
  // cooldown.
  if (!knockbackData_ || !useKnockBack_ || !health || health->isDead()) return;
  if (realtime::RealtimeClient::Get().time() < endCdTime_) return;
  // The cooldown runs from the hit, not from the landing.
  endCdTime_ = time + knockbackData_->cd;
  StopFlight();
  transform().set_position(targetPos);
  // The force's y is dropped; height comes from the curve in Flight. With a force of length 1,
  // distance 6 and speed 12, the offset is 6 long and the flight takes 0.5 s.
  const engine::Vector3 offset(force.x * knockbackData_->distance, 0, force.z * knockbackData_->distance);
  const float length = glm::length(offset);
  flightTime_ = knockbackData_->speed > 0 ? length / knockbackData_->speed : 0;
  startTime_ = time;
  endTime_ = time + flightTime_;
  startPosition_ = transform().position();
  direction_ = length > kEpsilon ? offset / length : engine::Vector3(0);
  ySpeed_ = 0;
  flight_ = StartCoroutine(Flight(isMine));
}

engine::Routine KnockBack::Flight(bool isMine) {
  flying_ = true;
  if (isMine) SetSynchronization(false);
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->AddPerk(player::PerkType::knockback_stun, flightTime_, true);
  while (true) {
    const double now = realtime::RealtimeClient::Get().time();
    // Tested before the division by flightTime_: a flight of zero length ends here and never
    // divides by zero.
    if (now >= endTime_) break;
    const float t = static_cast<float>(now - startTime_);
    const float e = knockbackData_->yCurve.Evaluate(t / flightTime_) * knockbackData_->yCurveIntencity * flightTime_;
    // The place is worked out from the start point and the elapsed time, not added up per frame,
    // so the frame rate does not change the path. In a 0.5 s flight, t = 0.25 reads the curve at
    // 0.5.
    const engine::Vector3 offset = (direction_ * knockbackData_->speed + kUp * ySpeed_) * t + kUp * e;
    // Against a wall the mob stays where it is, stunned until the flight's end.
    if (!Obstacle(startPosition_ + offset - transform().position())) transform().set_position(startPosition_ + offset);
    co_await engine::NextFrame{};
  }
  flying_ = false;
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->RemovePerk(player::PerkType::knockback_stun);
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Asked at landing, so whoever is master by then sends the call.
  if (client.isMasterClient()) {
    if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&KnockBack::EnableSynchronization>(realtime::RpcTarget::All);
  }
}

// Casts a thin sphere from 1 above the mob's position along the wanted step. The cast is longer by
// the capsule's radius so that the body, not just its centre, stays clear: a step of 0.2 with
// radius 0.5 looks 0.7 ahead. A step of almost no length has no direction to normalize and counts
// as free.
bool KnockBack::Obstacle(engine::Vector3 offset) const {
  const float length = glm::length(offset);
  if (length <= kEpsilon) return false;
  engine::RaycastHit hit;
  return engine::Physics::SphereCast(transform().position() + kUp, kObstacleRadius, offset / length, hit,
                                     length + capsuleRadius_, obsticalMask_, engine::QueryTriggerInteraction::Ignore);
}

void KnockBack::StopFlight() {
  if (flying_) StopCoroutine(flight_);
  flying_ = false;
}

void KnockBack::EnableSynchronization() { SetSynchronization(true); }

void KnockBack::SetSynchronization(bool on) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->set_synchronizePosition(on);
}

}  // namespace skills
