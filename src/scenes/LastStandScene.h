#pragma once

namespace engine {
class SceneManager;
class Transform;
}  // namespace engine

namespace scenes {

// The last stand's room scene "LastStand" around its game scene: the level's flow, clock and waves
// (with the clock on the HUD), and the event's arenas, which its loader brings in.
void BuildLastStandLevel(engine::Transform* hudSafeArea);
void RegisterLastStandArenas(engine::SceneManager& sceneManager);

}  // namespace scenes
