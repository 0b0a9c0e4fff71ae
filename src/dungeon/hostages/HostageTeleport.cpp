/*
 * Plays a hostage's departure as one timed coroutine.
 */
#include "src/dungeon/hostages/HostageTeleport.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "src/core/pools/PoolsManager.h"

namespace dungeon {

void HostageTeleport::StartTeleport() { StartCoroutine(Teleport()); }

engine::Routine HostageTeleport::Teleport() {
  co_await engine::WaitForSeconds{teleportDelay_};
  if (engine::GameObject* effect =
          core::PoolsManager::Inst(teleportEffect_, transform().position(), engine::Quaternion(1, 0, 0, 0))) {
    // The effect's 4 seconds outlast the 1 second wait below, so it plays on for about 3 seconds
    // after the character is switched off.
    core::PoolsManager::Despawn(effect, kEffectLifetime);
  }
  co_await engine::WaitForSeconds{1.0f};
  gameObject().SetActive(false);
}

}  // namespace dungeon
