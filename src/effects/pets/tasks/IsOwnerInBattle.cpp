/*
 * Polls the combat state for the current player on each update; a missing state object counts as
 * not in battle.
 */
#include "src/effects/pets/tasks/IsOwnerInBattle.h"

#include "src/run/PlayersCombatState.h"

namespace effects {

using engine::bt::TaskStatus;

TaskStatus IsOwnerInBattle::OnUpdate() {
  const run::PlayersCombatState* state = run::PlayersCombatState::Get();
  return state && state->IsCurrecntPlayerInBattle() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace effects
