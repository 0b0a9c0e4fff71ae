#include "src/scenes/GameScenes.h"

#include "engine/Context.h"
#include "engine/SceneManager.h"

namespace scenes {

void RegisterScenes(engine::Context& context) {
  engine::SceneManager& sm = context.scenes();
  // Build index 0: the first scene the application opens.
  sm.AddToBuild("FirstScene", [](engine::Scene&) {});
}

}  // namespace scenes
