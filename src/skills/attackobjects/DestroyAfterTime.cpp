/*
 * Waits destroyTime_ seconds, runs the end hook and removes the object. OnEnable starts the pool
 * countdown under local control; the instantiate callback starts it for an object without a
 * network id, and the networked one on the owner.
 */
#include "src/skills/attackobjects/DestroyAfterTime.h"

#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/pools/PoolsManager.h"

namespace skills {

void DestroyAfterTime::OnEnable() {
  if (isLocalControl_) StartCoroutine(LocalCountdown());
}

void DestroyAfterTime::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || view->viewID() == 0) {
    StartCoroutine(LocalCountdown());
  } else if (view->isMine()) {
    StartCoroutine(NetworkCountdown());
  }
}

engine::Routine DestroyAfterTime::LocalCountdown() {
  co_await engine::WaitForSeconds{destroyTime_};
  // Runs before the removal, so the hook still finds the object in place.
  if (onDestroy_) onDestroy_();
  core::PoolsManager::Despawn(&gameObject());
}

engine::Routine DestroyAfterTime::NetworkCountdown() {
  co_await engine::WaitForSeconds{destroyTime_};
  if (onDestroy_) onDestroy_();
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace skills
