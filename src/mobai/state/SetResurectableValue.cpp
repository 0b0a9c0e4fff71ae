/*
 * Keeps a flag that is true for one update after waking and passes it to the mob's health.
 */
#include "src/mobai/state/SetResurectableValue.h"

#include "engine/GameObject.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

void SetResurectableValue::OnAwake() {
  mobHealth_ = gameObject().GetComponent<player::MobHealth>();
  isFirstRun_ = true;
}

TaskStatus SetResurectableValue::OnUpdate() {
  if (player::MobHealth* health = mobHealth_.get()) {
    health->SetResurectable(isFirstRun_);
    health->ClearCanResurect();
  }
  // Spent even when no health was found.
  isFirstRun_ = false;
  return TaskStatus::Success;
}

}  // namespace mobai
