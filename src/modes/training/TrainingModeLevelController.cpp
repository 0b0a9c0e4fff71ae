#include "src/modes/training/TrainingModeLevelController.h"

#include <string>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace modes {
namespace {
// Only one that registered itself counts; no scene search, so other levels never find one.
struct Instance {
  engine::Ref<TrainingModeLevelController> controller;
};
Instance& Current() { return engine::ClientStatic<Instance>(); }
}  // namespace

TrainingModeLevelController* TrainingModeLevelController::Get() { return Current().controller.get(); }

void TrainingModeLevelController::Awake() {
  Current().controller = this;
  engine::SceneManager& scenes = engine::SceneManager::Get();
  if (!scenes.IsInBuild(kLevelScene)) {
    engine::Log::Error(std::string("TrainingModeLevelController: no scene \"") + kLevelScene + "\" to load");
    return;
  }
  scenes.LoadSceneAsync(kLevelScene, engine::LoadSceneMode::Additive);
}

}  // namespace modes
