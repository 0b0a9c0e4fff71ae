#pragma once

namespace engine {
class SceneManager;
class Transform;
}  // namespace engine

namespace scenes {

// The survival level's parts in "SurvivalMode": its controller, the waves' spawner and the damage
// point they march on, and on the HUD the level health, the wave timer, the difficulty and the
// new-wave banner, with the extra-life offer over them.
void BuildSurvivalLevel(engine::Transform* hudSafeArea);
// The arena the level brings in beside itself: a walled floor with its navigation mesh and the girl.
void RegisterSurvivalArena(engine::SceneManager& sceneManager);

}  // namespace scenes
