/*
 * Compares the mob's share of health with a threshold, using components looked up once in OnAwake;
 * if either is absent the check fails.
 */
#include "src/mobai/conditions/CheckHealth.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"

namespace mobai {

using engine::bt::TaskStatus;

void CheckHealth::Load(engine::bt::TaskReader& reader) {
  reader.Field("healthPercent", healthPercent_);
}

void CheckHealth::OnAwake() {
  mobHealth_ = gameObject().GetComponent<player::MobHealth>();
  params_ = gameObject().GetComponent<player::PlayerParams>();
}

TaskStatus CheckHealth::OnUpdate() {
  const player::MobHealth* health = mobHealth_.get();
  const player::PlayerParams* params = params_.get();
  if (!health || !params) return TaskStatus::Failure;
  // The threshold is a fraction: 30 of 120 health gives 0.25, which passes for 0.3 but fails for
  // 0.25.
  const bool holds = static_cast<float>(health->health()) / params->maxHp.GetValue() < healthPercent_.Value();
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
