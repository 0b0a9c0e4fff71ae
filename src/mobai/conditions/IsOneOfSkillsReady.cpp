/*
 * Walks a loaded list of last-use times and cooldowns and stops at the first skill that is ready.
 */
#include "src/mobai/conditions/IsOneOfSkillsReady.h"

#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsOneOfSkillsReady::SkillTime::Load(engine::bt::TaskReader& reader) {
  reader.Field("lastUseSkillTime", lastUseSkillTime);
  reader.Field("skillCd", skillCd);
}

void IsOneOfSkillsReady::Load(engine::bt::TaskReader& reader) {
  reader.Records("skillsTimes", skillsTimes_);
}

TaskStatus IsOneOfSkillsReady::OnUpdate() {
  const float now = TaskClock::Now();
  for (const SkillTime& skill : skillsTimes_) {
    // Used at 10 with a cooldown of 5, a skill is ready from 15 on. No cooldown coefficient
    // applies here.
    if (now >= skill.lastUseSkillTime.Value() + skill.skillCd.Value()) return TaskStatus::Success;
  }
  return TaskStatus::Failure;
}

}  // namespace mobai
