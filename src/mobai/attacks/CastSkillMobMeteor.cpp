/*
 * Hands the tree's points to the mob's meteor skill in a single update, with no wait for the
 * meteors.
 */
#include "src/mobai/attacks/CastSkillMobMeteor.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobSkillMeteor.h"

namespace mobai {

void CastSkillMobMeteor::Load(engine::bt::TaskReader& reader) { reader.Field("points", points_); }

void CastSkillMobMeteor::OnAwake() { skill_ = gameObject().GetComponent<mobskills::MobSkillMeteor>(); }

engine::bt::TaskStatus CastSkillMobMeteor::OnUpdate() {
  mobskills::MobSkillMeteor* skill = skill_.get();
  if (!skill) return engine::bt::TaskStatus::Failure;
  // The points are read at the moment of the cast, so earlier tasks in the tree can fill them.
  skill->CastMeteor(points_.Value());
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
