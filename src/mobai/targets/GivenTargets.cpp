#include "src/mobai/targets/GivenTargets.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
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
  // Many mobs ask on every tick; a scene without a director has no main target.
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  target_.SetValue(director ? director->mobsMainTarget() : nullptr);
  return TaskStatus::Success;
}

}  // namespace mobai
