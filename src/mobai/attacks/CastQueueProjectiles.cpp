/*
 * Starts the mob's projectile queue and follows it through a shared flag that the skill's end
 * callback sets.
 */
#include "src/mobai/attacks/CastQueueProjectiles.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobSkillCastQueueProjectiles.h"

namespace mobai {

void CastQueueProjectiles::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("damage", damage_);
  reader.Field("rotateAfterTarget", rotateAfterTarget_);
}

void CastQueueProjectiles::OnAwake() { skill_ = gameObject().GetComponent<mobskills::MobSkillCastQueueProjectiles>(); }

void CastQueueProjectiles::OnStart() {
  // A null flag means nothing was cast in this run, which OnUpdate reports as failure; clearing it
  // also drops the result of the previous run.
  done_ = nullptr;
  mobskills::MobSkillCastQueueProjectiles* skill = skill_.get();
  if (!skill) return;
  done_ = std::make_shared<bool>(false);
  // The callback holds its own share of this run's flag, so a late call from an earlier run cannot
  // finish a newer one.
  auto onEnd = [done = done_] { *done = true; };
  if (rotateAfterTarget_) {
    skill->CastQueueOfProjectilesAfterTarger(onEnd, damage_.Value(), target_.Value().get());
  } else {
    skill->CastQueueOfProjectiles(onEnd, damage_.Value());
  }
}

engine::bt::TaskStatus CastQueueProjectiles::OnUpdate() {
  if (!done_) return engine::bt::TaskStatus::Failure;
  return *done_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai
