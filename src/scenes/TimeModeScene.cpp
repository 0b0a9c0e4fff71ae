#include "src/scenes/TimeModeScene.h"

#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace scenes {

void BuildTimeModeLevel(engine::Transform*) {}

void RegisterTimeModeMaps(engine::SceneManager&) {}

}  // namespace scenes
