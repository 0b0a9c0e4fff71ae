#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace scenes {

inline constexpr const char* kTournamentScene = "Tournament";

// The tournament's room: the level scene built as one square room, with the waves' controller, its
// wave starter and its end window and board on the HUD.
void RegisterTournamentScene(engine::SceneManager& sceneManager, void (*buildLevelScene)(engine::Scene&));
// The wave starter's template.
void RegisterTournamentTemplates();
// The panel classes of the tournament's end window and board.
void RegisterTournamentPanels();

}  // namespace scenes
