#include "src/scenes/RunScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/SceneChanger.h"

namespace scenes {

namespace {
// What every game scene holds: the fader, the mode, the pools and the director with its spawn point.
void BuildGameScene(engine::Scene&) {
  engine::GameObject::Create("SceneChanger").AddComponent<run::SceneChanger>();
  engine::GameObject::Create("GameModeController").AddComponent<run::GameModeController>();
  core::PoolsManager::Instance();
  engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
  engine::GameObject::Create("SpawnPoint").set_tag("SpawnPoint");
}
}  // namespace

void RegisterRunScenes(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild("Generated", BuildGameScene);
  sceneManager.AddToBuild("\xD0\xA1itadel", BuildGameScene);
}

}  // namespace scenes
