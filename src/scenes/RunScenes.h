#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// Adds the run's game scenes: the tutorial room "Tutorial", the level "Generated", the chunk levels
// "Expedition" and "Trials", and the hub "Сitadel".
void RegisterRunScenes(engine::SceneManager& sceneManager);

}  // namespace scenes
