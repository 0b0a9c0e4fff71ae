/*
 * On the master, adds the heroes' teleport effect after the point's trigger has run.
 */
#include "src/run/LevelEndInteract.h"

#include "src/run/GameManager.h"

namespace run {

void LevelEndInteract::OnFinish() { GameManager::Get().StartPlayerTeleportEffect(); }

}  // namespace run
