/*
 * OnStart does the whole cast in one go: it finds the ray's end point, spawns the networked ray
 * object and sets it running, while OnUpdate turns the mob until a shared flag drops. That flag,
 * isRun_, is the link between the ray's end event and the task: the event handler holds its own
 * share of it and does not touch the task itself. A ray that cannot be made, or one that is not
 * waited for, lowers the flag at once, so the next update reports Success.
 */
#include "src/mobai/attacks/CastBlastRay.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/bt/TaskReader.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BlastRayController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobai {

void CastBlastRay::Load(engine::bt::TaskReader& reader) {
  reader.Field("waitForRayCastEnd", waitForRayCastEnd_);
  reader.Field("useOwnRotation", useOwnRotation_);
  reader.Field("blastingRay", blastingRay_);
  reader.Field("lastTimeCast", lastTimeCast_);
  reader.Field("castPoint", castPoint_);
  reader.Field("rayDamage", rayDamage_);
  reader.Field("rotation", rotation_);
}

int CastBlastRay::RayDamage(engine::GameObject& mob, int base) {
  const auto* caster = mob.GetComponent<mobs::MobController>();
  // Without a MobController the base damage goes out unscaled. Otherwise the mode adjustment comes
  // first, and the scaling by players works on its result.
  if (!caster) return base;
  return mobskills::MobSkillCast::WithBossPlayers(*caster, mobskills::MobSkillCast::ModeAdjustedDamage(*caster, base));
}

void CastBlastRay::OnStart() {
  // Each start makes a new flag, so a late end of an earlier ray clears that ray's flag and leaves
  // this one up.
  isRun_ = std::make_shared<bool>(true);
  const engine::GameObject* point = castPoint_.Value().get();
  const engine::Vector3 start = point ? point->transform().position() : transform().position() + engine::Vector3(0, kStartHeight, 0);
  const engine::Quaternion rotation = useOwnRotation_ ? transform().rotation() : rotation_.Value();
  const engine::Vector3 direction = rotation * engine::Vector3(0, 0, 1);
  constexpr std::uint32_t kWalls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  engine::RaycastHit hit;
  // With no wall within reach the ray still runs to its end, so a waiting task completes.
  hitPoint_ = engine::Physics::Raycast(start, direction, hit, kReach, kWalls) ? hit.point : start + direction * kReach;
  lastTimeCast_.SetValue(TaskClock::Now());
  engine::GameObject* made = realtime::RealtimeClient::Get().InstantiateSceneObject(blastingRay_, start, rotation);
  auto* ray = made ? made->GetComponent<mobskills::BlastRayController>() : nullptr;
  if (!ray) {
    engine::Log::Error("mob " + gameObject().name() + ": \"" + blastingRay_ + "\" makes no blast ray");
    if (made) {
      if (auto* view = made->GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
    }
    *isRun_ = false;
    return;
  }
  if (waitForRayCastEnd_) {
    // The handler needs its subscription's number to remove itself, but that number exists only
    // once Subscribe returns, so a shared cell is captured first and filled afterwards.
    auto subscription = std::make_shared<std::uint64_t>(0);
    engine::Ref<mobskills::BlastRayController> held(ray);
    *subscription = ray->onEnd().Subscribe([running = isRun_, subscription, held] {
      *running = false;
      if (mobskills::BlastRayController* r = held.get()) r->onEnd().Unsubscribe(*subscription);
    });
  } else {
    *isRun_ = false;
  }
  // Run comes after the subscription, so an end raised during the call itself is still heard.
  ray->Run(start, hitPoint_, &gameObject(), RayDamage(gameObject(), rayDamage_.Value()));
}

void CastBlastRay::TurnToward() {
  engine::Vector3 look = hitPoint_ - transform().position();
  look.y = 0;
  if (glm::dot(look, look) < 1e-8f) return;
  const engine::Quaternion from = transform().rotation();
  const engine::Quaternion to = engine::Quat::LookRotation(look);
  const float remaining = engine::Quat::Angle(from, to);
  if (remaining <= 0) return;
  // Slerp takes a share of the way, so the degrees allowed this frame are divided by those left:
  // 45 a second over 0.02 s is 0.9, and with 90 left the share is 0.01. The cap at 1 keeps the
  // last step from overshooting.
  const float share = std::min(1.0f, kTurnDegreesPerSecond * engine::Time::deltaTime() / remaining);
  transform().set_rotation(engine::Quat::Slerp(from, to, share));
}

engine::bt::TaskStatus CastBlastRay::OnUpdate() {
  if (!isRun_ || !*isRun_) return engine::bt::TaskStatus::Success;
  TurnToward();
  return engine::bt::TaskStatus::Running;
}

}  // namespace mobai
