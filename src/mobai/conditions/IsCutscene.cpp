/*
 * Asks the game manager on each update and keeps no state.
 */
#include "src/mobai/conditions/IsCutscene.h"

#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

TaskStatus IsCutscene::OnUpdate() {
  return run::GameManager::Get().IsCutSceneActive() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace mobai
