/*
 * Loads the map scene named by the controller as soon as the component wakes; with no controller
 * or an empty name it only logs an error.
 */
#include "src/modes/timemode/TimeModeLevelLoader.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "src/modes/timemode/TimeModeController.h"

namespace modes {

void TimeModeLevelLoader::Awake() {
  const TimeModeController* controller = engine::Singleton<TimeModeController>::Get();
  const std::string level = controller ? controller->GetTimeModeLevelName() : std::string();
  if (level.empty()) {
    engine::Log::Error("TimeModeLevelLoader: the run has no map; the frame stands empty");
    return;
  }
  // Additive keeps the frame scene, and this component with it, loaded beside the map.
  engine::SceneManager::Get().LoadScene(level, engine::LoadSceneMode::Additive);
}

}  // namespace modes
