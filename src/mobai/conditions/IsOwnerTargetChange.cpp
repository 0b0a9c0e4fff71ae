/*
 * Compares the shared target with the one held by the current player's projectile skill, which is
 * looked up again at each start.
 */
#include "src/mobai/conditions/IsOwnerTargetChange.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/run/GameManager.h"
#include "src/skills/projectiles/CastProjectileSkill.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsOwnerTargetChange::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void IsOwnerTargetChange::OnStart() {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  skill_ = hero ? hero->GetComponent<skills::CastProjectileSkill>() : nullptr;
}

TaskStatus IsOwnerTargetChange::OnUpdate() {
  skills::CastProjectileSkill* skill = skill_.get();
  if (!skill) return TaskStatus::Failure;
  // Compares identity, so an empty target differs from a skill that has one, while two empty ones
  // count as unchanged.
  return skill->GetTarget() != target_.Value().get() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
