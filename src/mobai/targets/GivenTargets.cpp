#include "src/mobai/targets/GivenTargets.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/MobSkillKamikadze.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetKamikadzeTarget::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

void GetKamikadzeTarget::OnStart() {
  const auto* skill = gameObject().GetComponent<mobskills::MobSkillKamikadze>();
  target_.SetValue(skill ? skill->GetTarget() : nullptr);
}

void GetMainTarget::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

TaskStatus GetMainTarget::OnUpdate() {
  target_.SetValue(run::GameManager::Get().mobsMainTarget());
  return TaskStatus::Success;
}

}  // namespace mobai
