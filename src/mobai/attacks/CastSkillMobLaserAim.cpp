/*
 * Starts the laser aim on the tree's target and polls a shared flag until the aim's callback
 * clears it.
 */
#include "src/mobai/attacks/CastSkillMobLaserAim.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobSkillLaserAim.h"

namespace mobai {

void CastSkillMobLaserAim::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void CastSkillMobLaserAim::OnAwake() { skill_ = gameObject().GetComponent<mobskills::MobSkillLaserAim>(); }

void CastSkillMobLaserAim::OnStart() {
  isRun_ = nullptr;
  mobskills::MobSkillLaserAim* skill = skill_.get();
  if (!skill) return;
  // The flag means still running, so it starts true and the callback lowers it; null is kept for
  // an aim that never started.
  isRun_ = std::make_shared<bool>(true);
  skill->StartAim(target_.Value().get(), [isRun = isRun_] { *isRun = false; });
}

engine::bt::TaskStatus CastSkillMobLaserAim::OnUpdate() {
  if (!isRun_) return engine::bt::TaskStatus::Failure;
  return *isRun_ ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

}  // namespace mobai
