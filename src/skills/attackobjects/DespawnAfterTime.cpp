/*
 * Restarts its clock at each enabling, so an object reused from the pool gets the full delay
 * again.
 */
#include "src/skills/attackobjects/DespawnAfterTime.h"

#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"

namespace skills {

void DespawnAfterTime::OnEnable() { startTime_ = engine::Time::time(); }

void DespawnAfterTime::Update() {
  if (engine::Time::time() >= startTime_ + kDelay) core::PoolsManager::Despawn(&gameObject());
}

}  // namespace skills
