#include "src/scenes/RunScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Layouts.h"
#include "src/dungeon/Room.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/hud/CameraController.h"
#include "src/items/SelectHeroController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"

namespace scenes {

namespace {
using engine::Layouts;

engine::Transform* SafeAreaOf(engine::GameObject* screen, const char* path) {
  return screen ? screen->transform().Find(path) : nullptr;
}

// What every game scene holds: the fader, the mode, the mob registry, the camera, the HUD with the
// teleports' black screen and the dialogue window, and the director with its spawn point.
void BuildGameScene() {
  Layouts::Instantiate("SceneFader", nullptr);
  engine::GameObject::Create("GameModeController").AddComponent<run::GameModeController>();
  engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();

  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.set_tag("MainCamera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<hud::CameraController>();

  engine::GameObject* hud = Layouts::Instantiate("HudScreen", nullptr);
  engine::Transform* safeArea = SafeAreaOf(hud, "SafeArea");
  Layouts::Instantiate("FireButton", safeArea);
  Layouts::Instantiate("DialogueWindow", safeArea);
  // Over the whole HUD, notch included.
  Layouts::Instantiate("MapBlackScreen", hud ? &hud->transform() : nullptr);

  engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
  engine::GameObject::Create("SpawnPoint").set_tag("SpawnPoint");
}

void BuildLevelScene(engine::Scene&) {
  BuildGameScene();
  // The run room is created closed; the level's room opens it to the other players.
  engine::GameObject::Create("Room").AddComponent<dungeon::Room>();
  // The level's own templates follow the world being played.
  dungeon::DungeonScene::RegisterTemplates();
  dungeon::DungeonScene::Build();
}

void BuildHubScene(engine::Scene&) {
  BuildGameScene();
  engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
  // Two screen layers: the hub's own controls, and the hero choice with the difficulty over them.
  engine::GameObject* mainUi = Layouts::Instantiate("HubScreen", nullptr);
  Layouts::Instantiate("RegionDropdown", SafeAreaOf(mainUi, "HudLayer/SafeArea"));
  engine::Transform* choiceLayer = SafeAreaOf(mainUi, "HeroChoiceLayer/SafeArea");
  engine::GameObject* choice = Layouts::Instantiate("HeroChoice", choiceLayer);
  Layouts::Instantiate("DifficultSelect", choiceLayer);
  engine::GameObject::Create("CitadelManager")
      .AddComponent<net::CitadelManager>()
      .SetSelectHeroController(choice ? choice->GetComponent<items::SelectHeroController>() : nullptr);
}
}  // namespace

void RegisterRunScenes(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild("Generated", BuildLevelScene);
  sceneManager.AddToBuild("\xD0\xA1itadel", BuildHubScene);
}

}  // namespace scenes
