/*
 * Asks the game manager for the battle state on each update and caches nothing.
 */
#include "src/effects/pets/tasks/IsInBattle.h"

#include "src/run/GameManager.h"

namespace effects {

using engine::bt::TaskStatus;

TaskStatus IsInBattle::OnUpdate() { return run::GameManager::Get().IsInBattle() ? TaskStatus::Success : TaskStatus::Failure; }

}  // namespace effects
