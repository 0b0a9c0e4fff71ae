/*
 * Returns a constant failure without consulting the game mode.
 */
#include "src/mobai/conditions/IsSurvivalMode.h"


namespace mobai {

using engine::bt::TaskStatus;

TaskStatus IsSurvivalMode::OnUpdate() {
  return TaskStatus::Failure;
}

}  // namespace mobai
