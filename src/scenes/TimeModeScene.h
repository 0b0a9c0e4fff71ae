#pragma once

namespace engine {
class SceneManager;
class Transform;
}  // namespace engine

namespace scenes {

// The time mode's frame scene "TimeMode" around its game scene: the level's loader, jinns, elites
// and timer, and its hand-made maps, which the loader brings in.
void BuildTimeModeLevel(engine::Transform* hudSafeArea);
void RegisterTimeModeMaps(engine::SceneManager& sceneManager);

// The run's panels on the HUD: the points progress, the time-over continue and the end of the run.
void BuildTimeModePanels(engine::Transform* hudSafeArea);

}  // namespace scenes
