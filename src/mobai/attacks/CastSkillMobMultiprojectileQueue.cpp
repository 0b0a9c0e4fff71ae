/*
 * Starts the mob's queue of fans and polls a shared flag until the skill's callback reports the
 * end.
 */
#include "src/mobai/attacks/CastSkillMobMultiprojectileQueue.h"

#include "engine/GameObject.h"
#include "src/mobskills/MobCastMultiprojectilesQueue.h"

namespace mobai {

void CastSkillMobMultiprojectileQueue::OnAwake() {
  skill_ = gameObject().GetComponent<mobskills::MobCastMultiprojectilesQueue>();
}

void CastSkillMobMultiprojectileQueue::OnStart() {
  done_ = nullptr;
  mobskills::MobCastMultiprojectilesQueue* skill = skill_.get();
  if (!skill) return;
  // Each run gets its own flag, shared with the callback, so a late end from an earlier queue does
  // not finish this one.
  done_ = std::make_shared<bool>(false);
  skill->CastProjectiles([done = done_] { *done = true; });
}

engine::bt::TaskStatus CastSkillMobMultiprojectileQueue::OnUpdate() {
  if (!done_) return engine::bt::TaskStatus::Failure;
  return *done_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

}  // namespace mobai
