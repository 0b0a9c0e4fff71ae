/*
 * Asks the mob's spawn skill for a pack at the tree's point and finishes in the same update.
 */
#include "src/mobai/attacks/CastSkillMobSpawnMobPack.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobSkillSpawnMobPack.h"

namespace mobai {

void CastSkillMobSpawnMobPack::Load(engine::bt::TaskReader& reader) { reader.Field("point", point_); }

void CastSkillMobSpawnMobPack::OnAwake() { skill_ = gameObject().GetComponent<mobskills::MobSkillSpawnMobPack>(); }

engine::bt::TaskStatus CastSkillMobSpawnMobPack::OnUpdate() {
  mobskills::MobSkillSpawnMobPack* skill = skill_.get();
  if (!skill) return engine::bt::TaskStatus::Failure;
  // The point is read only now, so it may be set by a task that ran just before.
  skill->Spawn(point_.Value());
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
