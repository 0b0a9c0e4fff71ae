#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Builds the main menu scene "MainMenu".
void BuildMainMenu(engine::Scene& scene);

}  // namespace scenes
