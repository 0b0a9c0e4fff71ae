/*
 * Spawns a pooled object by template name, hangs it under the hero and books its return to the
 * pool. It returns null, with nothing parented or scheduled, when the pool gives no object.
 */
#include "src/player/hero/PooledOnHero.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "src/core/pools/PoolsManager.h"

namespace player {

engine::GameObject* SpawnPooledOnHero(engine::Transform& hero, std::string_view templateName, engine::Vector3 at, float seconds) {
  engine::GameObject* spawned = core::PoolsManager::Inst(templateName, at, engine::Quaternion(1, 0, 0, 0));
  if (!spawned) return nullptr;
  spawned->transform().SetParent(&hero);
  core::PoolsManager::Despawn(spawned, seconds);
  return spawned;
}

}  // namespace player
