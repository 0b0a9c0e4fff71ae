/*
 * Starts a timer on each OnSpawn message and returns the object through PoolsManager when it ends.
 */
#include "src/core/pools/DespawnIn.h"

#include "src/core/pools/PoolsManager.h"

namespace core {

void DespawnIn::OnSpawn() { StartCoroutine(DespawnLater(time_)); }

engine::Routine DespawnIn::DespawnLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  PoolsManager::Despawn(&gameObject());
}

}  // namespace core
