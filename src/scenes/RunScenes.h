#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// Adds the run's game scenes: the tutorial room "Tutorial", the level "Generated", the hub "Сitadel",
// the survival arena "SurvivalMode" and the last stand "LastStand", which brings that arena in.
void RegisterRunScenes(engine::SceneManager& sceneManager);

}  // namespace scenes
