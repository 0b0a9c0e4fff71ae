#pragma once

namespace engine {
class SceneManager;
}

namespace scenes {

// The level played room by room, whose rooms are the additive scenes "Level 1", "Level 2", ...
inline constexpr const char* kRoomsLevelScene = "Levels";

// Adds the run's game scenes: the tutorial room "Tutorial", the level "Generated", the chunk levels
// "Expedition" and "Trials", the hub "Сitadel", the survival level "SurvivalMode", which brings its
// arena "SurvivalArena" in, the last stand "LastStand", which brings its event's arena in, the
// training mode "TrainingMode" with its level "Level Training", and the level "Levels" with its room
// scenes.
void RegisterRunScenes(engine::SceneManager& sceneManager);

// The developer's test level "Playground", started from the developer tools' playground page.
void RegisterPlaygroundScene(engine::SceneManager& sceneManager);

// A walled square floor of that side around the origin, where the scene's spawn point stands.
void BuildWalledRoom(const char* name, float side);

}  // namespace scenes
