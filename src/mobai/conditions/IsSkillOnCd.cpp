/*
 * Scales the cooldown by the mob's coefficient, then compares the task clock with the moment it
 * ends.
 */
#include "src/mobai/conditions/IsSkillOnCd.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsSkillOnCd::Load(engine::bt::TaskReader& reader) {
  reader.Field("skillCd", skillCd_);
  reader.Field("lastTimeUsedSkill", lastUsed_);
}

void IsSkillOnCd::OnAwake() {
  params_ = gameObject().GetComponent<player::PlayerParams>();
}

TaskStatus IsSkillOnCd::OnUpdate() {
  const player::PlayerParams* params = params_.get();
  // A cooldown of 10 with coefficient 0.5, used at 20, ends at 25. Without params the cooldown
  // stays unscaled.
  const float cooldown = params ? skillCd_.Value() * params->cdCoef() : skillCd_.Value();
  return TaskClock::Now() < lastUsed_.Value() + cooldown ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
