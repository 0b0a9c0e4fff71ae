#include "src/core/data/DestroyAfterNextLvlLoad.h"

#include "engine/GameObject.h"
#include "src/core/events/StartNextLevelEvent.h"
#include "src/core/pools/PoolsManager.h"

namespace core {

void DestroyAfterNextLvlLoad::Awake() {
  subs_.Add<StartNextLevelEvent>(this, &DestroyAfterNextLvlLoad::OnStartNextLevel);
}

void DestroyAfterNextLvlLoad::OnStartNextLevel() {
  if (gameObject().activeInHierarchy() && isLocalControl_) PoolsManager::Despawn(&gameObject());
}

}  // namespace core
