#include "src/scenes/RunScenes.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "src/dungeon/Room.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/hud/BadConnectionPanel.h"
#include "src/hud/CameraController.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManager.h"
#include "src/hud/StartLvlTooltipController.h"
#include "src/items/SelectHeroController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/PlayerTeleportController.h"
#include "src/run/SceneChanger.h"
#include "src/ui/DialogueWindowController.h"
#include "src/ui/DifficultSelect.h"
#include "src/ui/MainUI.h"

namespace scenes {

namespace {
// What every game scene holds: the fader, the mode, the mob registry, the camera, the HUD, the teleports,
// the dialogue window and the director with its spawn point.
void BuildGameScene() {
  engine::GameObject::Create("SceneChanger").AddComponent<run::SceneChanger>();
  engine::GameObject::Create("GameModeController").AddComponent<run::GameModeController>();
  engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();

  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.set_tag("MainCamera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<hud::CameraController>();

  engine::GameObject& hudRoot = engine::GameObject::Create<engine::RectTransform>("HUD");
  auto& hudManager = hudRoot.AddComponent<hud::HUDManager>();
  hudManager.SetCanvasAnimatorGroup(&hudRoot.AddComponent<engine::CanvasGroup>());
  engine::GameObject& tooltip = engine::GameObject::Create<engine::RectTransform>("StartLvlTooltip", &hudRoot.transform());
  hudManager.SetStartLvlTooltipController(&tooltip.AddComponent<hud::StartLvlTooltipController>());
  tooltip.SetActive(false);
  hudRoot.AddComponent<hud::BadConnectionPanel>();
  engine::GameObject::Create<engine::RectTransform>("FireButton", &hudRoot.transform())
      .AddComponent<hud::FireButton>();

  engine::GameObject& teleports = engine::GameObject::Create("Teleports");
  engine::GameObject& blackScreen = engine::GameObject::Create<engine::RectTransform>("MapBlackScreen", &hudRoot.transform());
  auto& black = blackScreen.AddComponent<engine::CanvasGroup>();
  black.set_alpha(0.0f);
  teleports.AddComponent<run::PlayerTeleportController>().set_mapBlackScreenCnvsGrp(&black);

  engine::GameObject::Create<engine::RectTransform>("DialogueWindow", &hudRoot.transform())
      .AddComponent<ui::DialogueWindowController>();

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
  engine::GameObject& hub = engine::GameObject::Create("CitadelManager");
  auto& heroes = hub.AddComponent<items::SelectHeroController>();
  hub.AddComponent<net::CitadelManager>().SetSelectHeroController(&heroes);
  engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
  engine::GameObject::Create("DifficultSelect").AddComponent<ui::DifficultSelect>();
  // Two screen layers: the hero choice and the HUD.
  auto& mainUi = engine::GameObject::Create<engine::RectTransform>("MainUI").AddComponent<ui::MainUI>();
  for (const char* layer : {"HeroChoiceLayer", "HudLayer"}) {
    auto& group = engine::GameObject::Create<engine::RectTransform>(layer, &mainUi.transform()).AddComponent<engine::CanvasGroup>();
    mainUi.AddScreenParams({&group});
  }
  engine::GameObject& region = engine::GameObject::Create<engine::RectTransform>("Region");
  region.AddComponent<engine::Dropdown>();
  region.AddComponent<net::RegionConnectionController>();
}
}  // namespace

void RegisterRunScenes(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild("Generated", BuildLevelScene);
  sceneManager.AddToBuild("\xD0\xA1itadel", BuildHubScene);
}

}  // namespace scenes
