/*
 * Loads the scene with index 1 when the component starts.
 */
#include "src/backend/startup/LoadFirstScene.h"

#include "engine/SceneManager.h"

namespace backend {

void LoadFirstScene::Start() { engine::SceneManager::Get().LoadScene(1); }

}  // namespace backend
