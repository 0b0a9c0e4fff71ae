/*
 * Calls KillMob with a zero vector on the health found at awake, unless it is gone or already
 * dead, and succeeds either way.
 */
#include "src/mobai/state/KillCurrentMob.h"

#include "engine/GameObject.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

void KillCurrentMob::OnAwake() { health_ = gameObject().GetComponent<player::MobHealth>(); }

engine::bt::TaskStatus KillCurrentMob::OnUpdate() {
  if (player::MobHealth* health = health_.get(); health && !health->isDead()) health->KillMob(engine::Vector3(0));
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
