/*
 * Passes the yaws loaded with the task to the mob's burst skill in a single update, without
 * following the bursts.
 */
#include "src/mobai/attacks/CastSkillMobMultiProjectilesCircleRandom.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobSkillMultiProjectilesCircleRandom.h"

namespace mobai {

// The angles are a plain list rather than a shared tree variable, so each cast uses the values
// loaded here.
void CastSkillMobMultiProjectilesCircleRandom::Load(engine::bt::TaskReader& reader) { reader.Field("angles", angles_); }

void CastSkillMobMultiProjectilesCircleRandom::OnAwake() {
  skill_ = gameObject().GetComponent<mobskills::MobSkillMultiProjectilesCircleRandom>();
}

engine::bt::TaskStatus CastSkillMobMultiProjectilesCircleRandom::OnUpdate() {
  mobskills::MobSkillMultiProjectilesCircleRandom* skill = skill_.get();
  if (!skill) return engine::bt::TaskStatus::Failure;
  skill->CastProjectiles(angles_);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
