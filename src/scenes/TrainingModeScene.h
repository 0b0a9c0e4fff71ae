#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// The training mode's level scene "Level Training": a small walled yard with practice mobs at fixed
// points, brought in by the "TrainingMode" scene's level controller.
void RegisterTrainingLevel(engine::SceneManager& sceneManager);

}  // namespace scenes
