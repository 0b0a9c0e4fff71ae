/*
 * Runs a damage ray between the two points of a line renderer. StartRay enables the line and lists
 * rayData_ with MobsRays; while it runs, each Update reads the line's points, copies them to
 * rayData_, stretches the look and casts for someone to hurt. StopRay undoes this, also on
 * despawn. SetRayParams should come before StartRay, as the damage, tick and owner are read at
 * each hit.
 */
#include "src/skills/attackobjects/ChannelRay.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/mobskills/MobsRays.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"

namespace skills {

void ChannelRay::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &ChannelRay::OnDespawned); }

void ChannelRay::Awake() {
  line_ = GetComponent<engine::LineRenderer>();
  ShowLook(false);
}

void ChannelRay::ShowLook(bool shown) {
  // The look is the first child; a ray without children simply runs without one.
  if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(shown);
}

void ChannelRay::SetRayParams(int damage, float tickTime, engine::GameObject* owner) {
  damage_ = damage;
  damageTickTime_ = tickTime;
  owner_ = owner;
}

void ChannelRay::StartRay() {
  // Forgets the hits of an earlier run, so the first contact of this one hurts without waiting for
  // a tick.
  targets_.clear();
  if (line_) {
    line_->set_enabled(true);
    // StopRay leaves the line with no points, and Update does nothing below two, so the count must
    // be restored here.
    line_->set_positionCount(2);
  }
  ShowLook(true);
  const engine::Vector3 start = line_ ? line_->GetPosition(0) : transform().position();
  rayData_.startPoint = start;
  // The listed ray begins with no length; the first Update puts in the real end.
  rayData_.endPoint = start;
  rayData_.startTime = engine::Time::time();
  rayData_.endTime = rayData_.startTime + kAimSeconds;
  // Removing first keeps a second StartRay without a StopRay from listing the same address twice.
  mobskills::MobsRays::RemoveRay(&rayData_);
  mobskills::MobsRays::AddRay(&rayData_);
  isRun_ = true;
}

void ChannelRay::StopRay() {
  if (line_) {
    line_->set_enabled(false);
    line_->set_positionCount(0);
  }
  ShowLook(false);
  isRun_ = false;
  mobskills::MobsRays::RemoveRay(&rayData_);
}

void ChannelRay::Update() {
  if (!isRun_ || !line_ || line_->positionCount() < 2) return;
  const engine::Vector3 origin = line_->GetPosition(0);
  const engine::Vector3 end = line_->GetPosition(1);
  rayData_.startPoint = origin;
  rayData_.endPoint = end;
  Stretch(origin, end);
  HitFirstHeroOnTheLine(origin, end);
}

void ChannelRay::HitFirstHeroOnTheLine(engine::Vector3 origin, engine::Vector3 end) {
  const engine::Vector3 along = end - origin;
  const float length = glm::length(along);
  // So short a line has no usable direction, and the division below would be by nearly zero. The
  // recorded hit times stay as they are.
  if (length <= 0.0001f) return;
  // The line's start width serves as the radius of the swept sphere, so widening the line also
  // widens its reach.
  const std::vector<engine::RaycastHit> hits =
      engine::Physics::SphereCastAll(origin, line_->startWidth(), along / length, length,
                                     1u << engine::PhysicsLayers::Player);
  if (hits.empty()) {
    // The next contact hits at once.
    targets_.clear();
    return;
  }
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const bool master = realtime::RealtimeClient::Get().isMasterClient();
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    engine::GameObject& target = hit.collider->gameObject();
    // Each client answers for its own hero and the master for bots; others are passed over and do
    // not shield whoever stands behind them.
    if (&target != hero && !(master && target.GetComponent<bots::Bot>())) continue;
    const float now = engine::Time::time();
    const auto last = targets_.find(&target);
    // Returning, not continuing, keeps the ray on the first valid target: while that one waits for
    // its tick, nobody behind it is hurt. With a tick of 1 and a hit at 10.0, contact at 10.4 ends
    // here and contact at 11.0 hurts again.
    if (last != targets_.end() && now - last->second < damageTickTime_) return;
    targets_[&target] = now;
    if (player::Health* health = player::Health::GetHealth(&target)) {
      health->Damage(damage_, -1, owner_.get(), transform().forward() * 5000.0f + engine::Vector3(0, 2000.0f, 0), false,
                     false, nullptr);
    }
    return;
  }
}

void ChannelRay::Stretch(engine::Vector3 origin, engine::Vector3 end) {
  if (transform().childCount() == 0) return;
  const float length = glm::distance(origin, end);
  engine::Transform& look = transform().GetChild(0);
  // Centred on the midpoint and scaled by the length: ends at z 2 and z 8 give centre 5 and scale
  // 6. The rotation is not touched here.
  look.set_position((origin + end) * 0.5f);
  look.set_localScale(engine::Vector3(1, 1, length));
}

void ChannelRay::OnDespawned() { StopRay(); }

// MobsRays was given the address of a member, which must not stay listed once this component is
// gone.
void ChannelRay::OnDestroy() { mobskills::MobsRays::RemoveRay(&rayData_); }

}  // namespace skills
