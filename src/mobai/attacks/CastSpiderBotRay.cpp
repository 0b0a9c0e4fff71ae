/*
 * Resolves one shot of the ray on an update: the shared cast point and the mob's rotation give a
 * start and a direction, a wall query turns them into an end point, and the skill found in OnAwake
 * receives that point. The time of the shot is written back for other users of the shared value.
 */
#include "src/mobai/attacks/CastSpiderBotRay.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "src/mobai/TaskClock.h"
#include "src/mobskills/MobCastRay.h"

namespace mobai {

void CastSpiderBotRay::Load(engine::bt::TaskReader& reader) {
  reader.Field("castPointGO", castPointGO_);
  reader.Field("lastTimeCast", lastTimeCast_);
}

void CastSpiderBotRay::OnAwake() { skill_ = gameObject().GetComponent<mobskills::MobCastRay>(); }

engine::bt::TaskStatus CastSpiderBotRay::OnUpdate() {
  mobskills::MobCastRay* skill = skill_.get();
  if (!skill) return engine::bt::TaskStatus::Failure;
  const engine::GameObject* point = castPointGO_.Value().get();
  const engine::Vector3 mob = transform().position();
  // kHeight replaces the mob's y instead of being added to it: a mob at y 5 without a cast point
  // still aims from 1.8.
  const engine::Vector3 origin = point ? point->transform().position() : engine::Vector3(mob.x, kHeight, mob.z);
  const engine::Vector3 direction = transform().rotation() * engine::Vector3(0, 0, 1);
  constexpr std::uint32_t kWalls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  engine::RaycastHit hit;
  // With no hit the end is 50 away, although the query looked 1000 ahead.
  const engine::Vector3 end =
      engine::Physics::Raycast(origin, direction, hit, kReach, kWalls) ? hit.point : origin + direction * kMissLength;
  skill->CastRay(end, transform().rotation());
  lastTimeCast_.SetValue(TaskClock::Now());
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
