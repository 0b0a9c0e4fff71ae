#include "src/core/data/DestroyAfterNextLvlLoad.h"

#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/StartNextLevelEvent.h"
#include "src/core/pools/PoolsManager.h"

namespace core {

void DestroyAfterNextLvlLoad::Awake() {
  GlobalEventManager::Get().GetEvent<StartNextLevelEvent>().Subscribe(this, &DestroyAfterNextLvlLoad::OnStartNextLevel);
}

void DestroyAfterNextLvlLoad::OnDestroy() {
  GlobalEventManager::Get().GetEvent<StartNextLevelEvent>().Unsubscribe(this,
                                                                        &DestroyAfterNextLvlLoad::OnStartNextLevel);
}

void DestroyAfterNextLvlLoad::OnStartNextLevel() {
  if (gameObject().activeInHierarchy() && isLocalControl) PoolsManager::Despawn(&gameObject());
}

}  // namespace core
